// A program folder whose name holds characters GBK has not (Korean, an
// emoji): the paths go to Windows in UTF-16, so config.ini is read and
// written there, and a program started from there finds its directory.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/os/ConfigPath.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "platform/os/Profile.h"
#include "platform/os/win32/WideText.h"
#include "support/EndedProcess.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    folder_ = temp_.path().wstring() + L"\\설정🙂中文";
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
  }
  void TearDown() override { os::SetProgramDirectoryForTesting(""); }

  // The bytes of a file in the folder.
  std::string Read(const wchar_t* name) const {
    std::ifstream in(fs::path(folder_ + L"\\" + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::wstring& name, const std::string& content) const {
    std::ofstream(fs::path(folder_ + L"\\" + name), std::ios::binary) << content;
  }
  std::vector<std::wstring> Entries() const {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().wstring());
    return names;
  }

  TemporaryDirectory temp_;
  std::wstring folder_;
};

TEST_F(ProgramFolderTest, ConfigIniIsReadAndWrittenThereInGbk) {
  const Text folder = os::PathFromWide(folder_);
  os::SetProgramDirectoryForTesting(folder);
  const Text config = os::ConfigFilePath();
  EXPECT_EQ(os::WideFromGbk(config), folder_ + L"\\config.ini");
  // What a writer killed earlier left there goes with the first write.
  const std::wstring stray = L"config.ini." + std::to_wstring(EndedProcess()) + L".7.tmp";
  Write(stray, "x");

  ASSERT_TRUE(os::ProfileWriteString("list", "网关", "192.168.1.1", config));
  ASSERT_TRUE(os::ProfileWriteString("config", "speed", "250", config));
  EXPECT_EQ(Read(L"config.ini"), "[list]\r\n网关=192.168.1.1\r\n[config]\r\nspeed=250\r\n");
  EXPECT_EQ(os::ProfileReadString("list", "网关", config), "192.168.1.1");
  EXPECT_EQ(os::ProfileReadInt("config", "speed", 500, config), 250);
  EXPECT_EQ(os::ProfileKeyNames("list", config), std::vector<Text>{"网关"});
  EXPECT_TRUE(os::ProfileDeleteKey("list", "网关", config));
  EXPECT_EQ(Read(L"config.ini"), "[list]\r\n[config]\r\nspeed=250\r\n");
  EXPECT_EQ(Entries(), std::vector<std::wstring>{L"config.ini"});

  // The updater's replacement there.
  Write(L"updata.exe", "old");
  Write(L"updata.exe.temp", "new");
  ASSERT_TRUE(os::FileExists(folder + "\\updata.exe.temp"));
  EXPECT_TRUE(os::RemoveFile(folder + "\\updata.exe"));
  EXPECT_TRUE(os::RenameFile(folder + "\\updata.exe.temp", folder + "\\updata.exe"));
  EXPECT_EQ(Read(L"updata.exe"), "new");
  EXPECT_FALSE(os::FileExists(folder + "\\updata.exe.temp"));
}

TEST_F(ProgramFolderTest, ProgramStartedThereFindsItsDirectory) {
  const std::wstring child =
      os::WideFromGbk(os::ExecutableDirectory()) + L"\\os_program_folder_child.exe";
  ASSERT_TRUE(CopyFileW(child.c_str(), (folder_ + L"\\child.exe").c_str(), TRUE));

  os::Handle readEnd, writeEnd;
  ASSERT_TRUE(os::CreatePipe(readEnd, writeEnd));
  os::ChildProcess started;
  const Text folder = os::PathFromWide(folder_);
  ASSERT_TRUE(os::StartProcess(folder + "\\child.exe", writeEnd, started));
  os::CloseHandle(writeEnd);
  Text output;
  char buffer[4096];
  int count = 0;
  while (os::ReadPipe(readEnd, buffer, sizeof buffer, count)) output.append(buffer, count);
  os::CloseHandle(readEnd);
  os::CloseProcess(started);

  EXPECT_EQ(output, folder + "\n" + folder + "\\config.ini\n192.168.1.1\n");
  EXPECT_EQ(Read(L"config.ini"), "[list]\r\n网关=192.168.1.1\r\n");
}

}  // namespace
