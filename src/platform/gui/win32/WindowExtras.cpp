// A window's timers and shortcuts as Win32's: timers of the window's own,
// which end with it, and the keys looked up by the loop before the window's
// controls see them. Their bookkeeping is WindowEvents'.
#include "platform/gui/win32/WindowExtras.h"

#include "platform/gui/NativeWindow.h"
#include "platform/gui/WindowRegistry.h"

namespace gui {
namespace win32 {
namespace {

// Timer n of a window has the id n + 1 (an id of 0 is no timer).
constexpr UINT_PTR kFirstTimerId = 1;

bool KeyHeld(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void RaiseWindowTimer(const std::shared_ptr<detail::WindowCore>& window, UINT_PTR id) {
  if (id >= kFirstTimerId) RaiseTimer(window, static_cast<int>(id - kFirstTimerId));
}

bool TakeShortcutKey(const MSG& msg) {
  if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || !msg.hwnd) return false;
  HWND top = GetAncestor(msg.hwnd, GA_ROOT);
  for (const auto& window : detail::LiveWindows()) {
    if (HwndOf(*window) != top) continue;
    const KeyChord keys{KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT), KeyHeld(VK_MENU),
                        static_cast<int>(msg.wParam)};
    return RaiseShortcut(window, keys);
  }
  return false;
}

}  // namespace win32

namespace detail {

void StartNativeTimer(const std::shared_ptr<WindowCore>& window, int number, int intervalMs) {
  SetTimer(win32::HwndOf(*window), win32::kFirstTimerId + number, static_cast<UINT>(intervalMs),
           nullptr);
}

void AddNativeShortcut(const std::shared_ptr<WindowCore>&, const KeyChord&) {}

}  // namespace detail
}  // namespace gui
