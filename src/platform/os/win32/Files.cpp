// Files and the program's directory over the Win32 wide functions. Paths are
// GBK inside the program; a character GBK has not is kept there as the escape
// of WideText.h, so a folder named in any language works.

#include "platform/os/Files.h"

#include <windows.h>

#include "platform/os/win32/WideText.h"

namespace os {

Text ExecutableDirectory() {
  std::wstring exe(32768, L'\0');
  DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
  if (n == 0 || n >= exe.size()) return Text();
  exe.resize(n);
  size_t slash = exe.rfind(L'\\');
  if (slash == std::wstring::npos) return Text();
  return PathFromWide(std::wstring_view(exe).substr(0, slash));
}

std::string NativePath(const Text& path) {
  return path;
}

bool FileExists(const Text& path) {
  std::wstring name = WideFromGbk(path);
  // A wildcard would make the search match other names.
  if (name.find_first_of(L"*?") != std::wstring::npos) return false;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const Text& path) {
  return DeleteFileW(WideFromGbk(path).c_str()) != FALSE;
}

bool RenameFile(const Text& from, const Text& to) {
  // An existing target is never replaced.
  return MoveFileW(WideFromGbk(from).c_str(), WideFromGbk(to).c_str()) != FALSE;
}

}  // namespace os
