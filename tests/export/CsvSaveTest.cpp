#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "export/CsvSave.h"
#include "platform/gui/Gui.h"
#include "support/TemporaryDirectory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const std::vector<CsvRow> kRows = {{"序号", "主机名"}, {"1", "a,b"}};

// Makes the folder refuse new files; false where this system or user cannot.
bool RefuseWritesIn(const fs::path& folder) {
#ifdef _WIN32
  (void)folder;
  return false;
#else
  if (geteuid() != 0) return chmod(folder.c_str(), 0555) == 0;
  // Root writes anywhere the file system lets it: an immutable folder stops it.
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
              (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  close(fd);
  return done;
#endif
}

void AllowWritesIn(const fs::path& folder) {
#ifndef _WIN32
  chmod(folder.c_str(), 0755);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  int flags = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
    flags &= ~FS_IMMUTABLE_FL;
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  close(fd);
#else
  (void)folder;
#endif
}

TEST(CsvSave, WritesTheFileOrSaysWhyAndLeavesNothingBehind) {
  TemporaryDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  Text reason;
  const fs::path good = temp.path() / "hosts.csv";
  ASSERT_TRUE(WriteCsvFile(good.string(), kRows, reason));
  EXPECT_EQ(Contents(good), CsvFileBytes(kRows));

  { std::ofstream(temp.path() / "plain-file") << "x"; }
  const struct {
    fs::path path;
    Text reason;
  } failures[] = {
      {temp.path() / "plain-file" / "hosts.csv", "文件夹不存在。"},
#ifdef _WIN32
      {temp.path() / "what?.csv", "文件名无效。"},
#else
      {temp.path() / (std::string(300, 'x') + ".csv"), "文件名无效。"},
#endif
  };
  const std::vector<std::string> before = Entries(temp.path());
  for (const auto& failure : failures) {
    reason.clear();
    EXPECT_FALSE(WriteCsvFile(failure.path.string(), kRows, reason)) << failure.path;
    EXPECT_EQ(reason, failure.reason) << failure.path;
  }
  EXPECT_EQ(Entries(temp.path()), before);
}

TEST(CsvSave, AFolderWithoutWritePermissionGivesTheMessageAndNoFile) {
  TemporaryDirectory temp;
  const fs::path folder = temp.path() / "locked";
  fs::create_directory(folder);
  if (!RefuseWritesIn(folder)) GTEST_SKIP() << "this system cannot lock a folder for this user";
  std::vector<gui::MessageRecord> messages;
  gui::SetMessageHook([&](const gui::MessageRecord& record) {
    messages.push_back(record);
    return true;
  });
  gui::SetSaveDialogHook([&](const gui::SaveDialogRecord& record) -> std::optional<Text> {
    EXPECT_EQ(record.title, "导出结果");
    return (folder / "结果.csv").string();
  });
  bool rowsTaken = false;
  EXPECT_FALSE(SaveCsvThroughDialog(
      "导出结果", "结果.csv",
      [&] {
        rowsTaken = true;
        return kRows;
      },
      nullptr));
  gui::SetSaveDialogHook(nullptr);
  gui::SetMessageHook(nullptr);
  const bool empty = fs::is_empty(folder);
  AllowWritesIn(folder);
  EXPECT_TRUE(rowsTaken);
  EXPECT_TRUE(empty);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "信息：");
  EXPECT_NE(messages[0].text.find("无法保存文件"), Text::npos);
  EXPECT_NE(messages[0].text.find("没有写入这个位置的权限"), Text::npos);
}

TEST(CsvSave, ACancelledDialogWritesNothingAndTakesNoRows) {
  gui::SetSaveDialogHook([](const gui::SaveDialogRecord&) { return std::optional<Text>(); });
  EXPECT_FALSE(SaveCsvThroughDialog(
      "导出结果", "结果.csv",
      [&]() -> std::vector<CsvRow> {
        ADD_FAILURE() << "rows taken";
        return {};
      },
      nullptr));
  gui::SetSaveDialogHook(nullptr);
}

}  // namespace
