#include "platform/gui/WindowEvents.h"

namespace gui {

int WindowEvents::AddTimer(std::function<void()> handler) {
  timers_.push_back(std::move(handler));
  return static_cast<int>(timers_.size()) - 1;
}

std::function<void()> WindowEvents::Timer(int number) const {
  if (number < 0 || number >= static_cast<int>(timers_.size())) return {};
  return timers_[number];
}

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
  for (auto& timer : timers_) timer = nullptr;
  for (KeyHandler& shortcut : shortcuts_) shortcut.handler = nullptr;
}

}  // namespace gui
