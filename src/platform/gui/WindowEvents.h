#pragma once
// A window's timers, its keyboard shortcuts and whether it keeps the process
// alive. A window's core holds them on every toolkit; the handlers go when
// the window closes.

#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/ShortcutKeys.h"

namespace gui {

class WindowEvents {
 public:
  // A new timer's number (from 0), by which the toolkit raises it.
  int AddTimer(std::function<void()> handler);
  // The handler to run for the timer; empty once the window has closed.
  std::function<void()> Timer(int number) const;

  // Keys set again replace the handler; true when they are new.
  bool SetShortcut(const KeyChord& keys, std::function<void()> handler);
  // The handler of the keys; empty when none is set.
  std::function<void()> Shortcut(const KeyChord& keys) const;

  bool keepsProcessAlive = true;

  // The window has closed: every handler goes (they may hold its handles).
  void DropHandlers();

 private:
  std::vector<std::function<void()>> timers_;
  struct KeyHandler {
    KeyChord keys;
    std::function<void()> handler;
  };
  std::vector<KeyHandler> shortcuts_;
};

// Runs a timer's or a shortcut's handler of a window that is still open (GUI
// thread); false when there is none. The handler is copied first: it may
// replace itself or close the window.
template <class Core, class Find>
bool RaiseWindowEvent(const std::shared_ptr<Core>& window, Find&& find) {
  if (!window || !window->alive.load()) return false;
  std::function<void()> handler = find(window->events);
  if (!handler) return false;
  handler();
  return true;
}

template <class Core>
bool RaiseTimer(const std::shared_ptr<Core>& window, int number) {
  return RaiseWindowEvent(window, [&](const WindowEvents& e) { return e.Timer(number); });
}

template <class Core>
bool RaiseShortcut(const std::shared_ptr<Core>& window, const KeyChord& keys) {
  return RaiseWindowEvent(window, [&](const WindowEvents& e) { return e.Shortcut(keys); });
}

}  // namespace gui
