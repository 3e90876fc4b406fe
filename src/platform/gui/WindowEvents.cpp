// A window's timers, shortcuts and whether it keeps the process alive: the
// bookkeeping, the same for every toolkit.
#include "platform/gui/WindowEvents.h"

#include <algorithm>

#include "platform/gui/Cores.h"
#include "platform/gui/NativeWindow.h"
#include "platform/gui/WindowRegistry.h"

namespace gui {

// The number is the handler's index in timers_: the first timer gets 0, the third gets 2. Slots
// are never removed, so a number handed to the toolkit keeps pointing at the same timer.
int WindowEvents::AddTimer(std::function<void()> handler) {
  timers_.push_back(std::move(handler));
  return static_cast<int>(timers_.size()) - 1;
}

std::function<void()> WindowEvents::Timer(int number) const {
  // A number out of range gives an empty handler, as does a slot emptied by DropHandlers.
  if (number < 0 || number >= static_cast<int>(timers_.size())) return {};
  return timers_[number];
}

// A linear search by chord; the false result tells OnShortcut the toolkit already has these keys,
// so they are not added to it twice.
bool WindowEvents::SetShortcut(const KeyChord& keys, std::function<void()> handler) {
  for (KeyHandler& shortcut : shortcuts_) {
    if (shortcut.keys == keys) {
      shortcut.handler = std::move(handler);
      return false;
    }
  }
  shortcuts_.push_back({keys, std::move(handler)});
  return true;
}

std::function<void()> WindowEvents::Shortcut(const KeyChord& keys) const {
  for (const KeyHandler& shortcut : shortcuts_)
    if (shortcut.keys == keys) return shortcut.handler;
  return {};
}

void WindowEvents::DropHandlers() {
  // Handlers are set to null rather than erased, so timer numbers and chords keep their places
  // while the window's captures are freed.
  for (auto& timer : timers_) timer = nullptr;
  for (KeyHandler& shortcut : shortcuts_) shortcut.handler = nullptr;
}

using detail::CallOnGui;

// The timer goes with the window, and its handler when the window closes.
void Window::OnTimer(int intervalMs, std::function<void()> handler) {
  CallOnGui([&] {
    if (!IsOpen() || !detail::HasNativeWindow(*core_)) return;
    const int number = core_->events.AddTimer(std::move(handler));
    // An interval of zero or below becomes 1 ms.
    detail::StartNativeTimer(core_, number, std::max(intervalMs, 1));
  });
}

bool Window::OnShortcut(const Text& keys, std::function<void()> handler) {
  // Keys that do not parse return false before any work is sent to the GUI thread.
  const auto chord = ParseKeyChord(keys);
  if (!chord) return false;
  bool set = false;
  CallOnGui([&] {
    if (!IsOpen() || !detail::HasNativeWindow(*core_)) return;
    // True also when the keys replace an earlier handler.
    set = true;
    if (core_->events.SetShortcut(*chord, std::move(handler)))
      detail::AddNativeShortcut(core_, *chord);
  });
  return set;
}

bool Window::UserPressShortcut(const Text& keys) {
  const auto chord = ParseKeyChord(keys);
  bool taken = false;
  // Null chord or a closed window both give false; RaiseShortcut checks the core and its alive
  // flag itself.
  CallOnGui([&] { taken = chord && RaiseShortcut(core_, *chord); });
  return taken;
}

void Window::SetKeepsProcessAlive(bool keeps) {
  CallOnGui([&] {
    if (!IsOpen()) return;
    core_->events.keepsProcessAlive = keeps;
    detail::EndLoopIfNoWindowIsOpen();
  });
}

}  // namespace gui
