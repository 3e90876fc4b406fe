/*
 * Holds a weak list of the window cores made on the GUI thread, in the order they were made.
 * RegisterWindow adds to it, LiveWindows and OpenWindowCount read it for closing and for ending
 * the loop, and DestroyAllWindows empties it at shutdown.
 */
#include "platform/gui/WindowRegistry.h"

#include <algorithm>

namespace gui::detail {
namespace {

// GUI thread only. Weak: a window's core lives as long as its system window
// or a handle.
std::vector<std::weak_ptr<WindowCore>>& Windows() {
  static std::vector<std::weak_ptr<WindowCore>> windows;
  return windows;
}

}  // namespace

void RegisterWindow(const std::shared_ptr<WindowCore>& window) {
  auto& windows = Windows();
  // Expired entries are pruned only here, when a window is added.
  std::erase_if(windows, [](const auto& w) { return w.expired(); });
  windows.push_back(window);
}

std::vector<std::shared_ptr<WindowCore>> LiveWindows() {
  std::vector<std::shared_ptr<WindowCore>> live;
  for (const auto& weak : Windows()) {
    auto window = weak.lock();
    // Skips both cores already freed and windows marked closed.
    if (window && window->alive.load()) live.push_back(window);
  }
  return live;
}

int OpenWindowCount() {
  const auto live = LiveWindows();
  // A window made but never shown does not count as open.
  return static_cast<int>(
      std::count_if(live.begin(), live.end(), [](const auto& w) { return w->shown; }));
}

void MarkClosed(WindowCore& window) {
  window.alive = false;
  window.onCreated = nullptr;
  window.onClosed = nullptr;
  for (const auto& control : window.controls) {
    control->alive = false;
    control->DropHandlers();
  }
}

void DestroyAllWindows() {
  std::vector<std::shared_ptr<WindowCore>> windows;
  for (const auto& weak : Windows())
    if (auto window = weak.lock()) windows.push_back(window);
  // The locked copies keep the cores alive until their system windows are destroyed, even with the
  // list already empty.
  Windows().clear();
  for (const auto& window : windows) MarkClosed(*window);
  DestroyNativeWindows(windows);
}

}  // namespace gui::detail
