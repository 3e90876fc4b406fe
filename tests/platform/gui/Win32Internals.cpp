/*
 * Reports a window as on screen only when it has a core whose handle is visible.
 */
#include <windows.h>

#include "ToolkitInternals.h"
#include "platform/gui/win32/Cores.h"

namespace gui::test {

bool IsOnScreen(const Window& window) {
  HWND hwnd = window.Core() ? win32::HwndOf(*window.Core()) : nullptr;
  return hwnd && IsWindowVisible(hwnd);
}

}  // namespace gui::test
