#include "export/CsvSave.h"

#include "platform/gui/Gui.h"
#include "platform/os/WholeFile.h"

namespace {

Text ReasonOf(os::WriteFailure failure) {
  switch (failure) {
    case os::WriteFailure::NoPermission:
      return "没有写入这个位置的权限，或者文件正被其他程序使用。";
    case os::WriteFailure::DiskFull:
      return "磁盘空间不足。";
    case os::WriteFailure::BadName:
      return "文件名无效。";
    case os::WriteFailure::NoFolder:
      return "文件夹不存在。";
    default:
      return "写入文件时出错。";
  }
}

}  // namespace

bool WriteCsvFile(const Text& path, const std::vector<CsvRow>& rows, Text& reason) {
  if (os::ReplaceWholeFile(path, CsvFileBytes(rows))) return true;
  reason = ReasonOf(os::LastWriteFailure());
  return false;
}

bool SaveCsvThroughDialog(const Text& title, const Text& suggestedName,
                          const std::function<std::vector<CsvRow>()>& rows,
                          const gui::Window* owner) {
  const std::optional<Text> path = gui::AskSaveFilePath(title, suggestedName, owner);
  if (!path) return false;
  Text reason;
  if (WriteCsvFile(*path, rows(), reason)) return true;
  gui::ShowMessage("无法保存文件 " + gui::ShownPath(*path) + "\n" + reason, "信息：", owner);
  return false;
}
