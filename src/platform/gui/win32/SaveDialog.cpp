// The save-file dialog as the system's; when it is asked, and the hook that
// answers it in tests, is SaveDialogs'. The system's dialog comes from
// comdlg32, which the program loads on its first use (delay/comdlg32.def).
#include <windows.h>
// after windows.h, which it needs
#include <commdlg.h>

#include <vector>

#include "platform/gui/SaveDialogs.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

// Long paths included.
constexpr size_t kPathUnits = 32768;

// Pairs of a filter's name and its pattern, each ended by a zero, and one
// more zero after the last.
std::wstring Filters() {
  std::wstring filters = WideFromGbk(kCsvFilter);
  filters += L'\0';
  filters += L"*.csv";
  filters += L'\0';
  filters += WideFromGbk(kAllFilesFilter);
  filters += L'\0';
  filters += L"*.*";
  filters += L'\0';
  return filters;  // c_str() adds the last zero
}

}  // namespace
}  // namespace win32

// The system asks before replacing a file and adds ".csv" to a name without
// extension. The path keeps the characters GBK has not as escapes, which the
// OS layer's wide file functions turn back.
std::optional<Text> detail::ShowSaveDialog(const SaveDialogRecord& record,
                                           const WindowCore* owner) {
  using namespace win32;
  const std::wstring filters = Filters();
  const std::wstring title = WideFromGbk(record.title);
  const std::wstring extension = WideFromGbk(kCsvExtension);
  std::vector<wchar_t> path(kPathUnits, L'\0');
  CopyToBuffer(WideFromGbk(record.suggestedName), path.data(), static_cast<int>(path.size()));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner ? HwndOf(*owner) : nullptr;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = extension.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return os::PathFromWide(path.data());
}

Text ShownPath(const Text& path) {
  return os::GbkFromWide(os::WideFromGbk(path));
}

}  // namespace gui
