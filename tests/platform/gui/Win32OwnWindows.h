#pragma once
// The test programs run side by side on one display, so a menu, a tooltip or
// a message box of another program may show at the same moment: a test looks
// only at the windows of its own process.

#include <windows.h>

namespace gui::test {

inline bool IsOwnShownWindow(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId() && IsWindowVisible(window);
}

// A shown top-level window of this process with the class (and title, when
// not null), or null.
inline HWND OwnShownWindow(const wchar_t* className, const wchar_t* title = nullptr) {
  HWND found = FindWindowExW(nullptr, nullptr, className, title);
  while (found && !IsOwnShownWindow(found))
    found = FindWindowExW(nullptr, found, className, title);
  return found;
}

}  // namespace gui::test
