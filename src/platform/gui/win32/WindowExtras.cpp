// What a window offers beyond its control table: timers, keyboard shortcuts,
// and whether it keeps the process alive.
#include "platform/gui/win32/WindowExtras.h"

#include <algorithm>

#include "platform/gui/Gui.h"
#include "platform/gui/win32/WindowRegistry.h"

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
  for (const auto& window : LiveWindows()) {
    if (window->hwnd != top) continue;
    const KeyChord keys{KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT), KeyHeld(VK_MENU),
                        static_cast<int>(msg.wParam)};
    return RaiseShortcut(window, keys);
  }
  return false;
}

}  // namespace win32

using win32::CallOnGui;

// A timer of the window's own: it ends with the window, and the handler
// goes when the window closes.
void Window::OnTimer(int intervalMs, std::function<void()> handler) {
  CallOnGui([&] {
    if (!IsOpen() || !core_->hwnd) return;
    const int number = core_->events.AddTimer(std::move(handler));
    SetTimer(core_->hwnd, win32::kFirstTimerId + number, static_cast<UINT>(std::max(intervalMs, 1)),
             nullptr);
  });
}

// The loop looks the keys up before the window's controls see them.
bool Window::OnShortcut(const Text& keys, std::function<void()> handler) {
  const auto chord = ParseKeyChord(keys);
  if (!chord) return false;
  bool set = false;
  CallOnGui([&] {
    if (!IsOpen()) return;
    core_->events.SetShortcut(*chord, std::move(handler));
    set = true;
  });
  return set;
}

bool Window::UserPressShortcut(const Text& keys) {
  const auto chord = ParseKeyChord(keys);
  bool taken = false;
  CallOnGui([&] { taken = chord && RaiseShortcut(core_, *chord); });
  return taken;
}

void Window::SetKeepsProcessAlive(bool keeps) {
  CallOnGui([&] {
    if (!IsOpen()) return;
    core_->events.keepsProcessAlive = keeps;
    win32::EndLoopIfNoWindowIsOpen();
  });
}

}  // namespace gui
