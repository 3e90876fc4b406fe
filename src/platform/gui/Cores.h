#pragma once
// What a window or control handle points at, and the helpers every control
// operation goes through: carried out on the GUI thread, and only while the
// control's window is open. Each toolkit adds its own part: the object that
// draws a control (a ControlView) and the system's window (NativeWindow).

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/gui/GuiThread.h"

namespace gui::detail {

struct ControlCore;

// What every toolkit's control object offers: the way back to its handle's
// core, and the control's text as Control::SetText and GetText see it.
class ControlView {
 public:
  virtual ~ControlView();
  virtual void SetTextValue(const Text&) {}
  virtual Text TextValue() const { return {}; }
  // Told once the window has placed the control where its table says (the
  // size in the screen's pixels).
  virtual void Placed(int /*width*/, int /*height*/) {}
  // Told each time its window is about to be shown.
  virtual void BeforeShowing() {}

  std::weak_ptr<ControlCore> core;
};

struct ControlCore {
  ControlKind kind{};
  Text name;
  std::atomic<bool> alive{true};  // false once the window has closed
  // The toolkit's object for the control (GUI thread only); null once it is
  // gone. A Qt widget belongs to its window's widget tree; a Win32 control
  // object is also held here, so that it lasts as long as any handle that
  // may be running one of its methods.
  ControlView* view = nullptr;
  std::unique_ptr<ControlView> heldView;
  // Event handlers (GUI thread only); which ones a kind uses is up to it.
  std::function<void()> onEvent;
  std::function<void()> onSecondEvent;
  std::function<void(int)> onIntEvent;

  // Handlers may hold handles of their window: a closed window drops them.
  void DropHandlers() {
    onEvent = nullptr;
    onSecondEvent = nullptr;
    onIntEvent = nullptr;
  }
};

inline ControlView::~ControlView() {
  if (auto held = core.lock(); held && held->view == this) held->view = nullptr;
}

// Each toolkit's own part of a top-level window (its widget or its HWND).
struct NativeWindow;

struct WindowCore {
  Text title;
  std::atomic<bool> alive{true};
  // The rest is touched on the GUI thread only.
  std::shared_ptr<NativeWindow> native;
  std::vector<std::shared_ptr<ControlCore>> controls;  // table order
  std::function<void()> onCreated;
  std::function<void()> onClosed;
  std::weak_ptr<WindowCore> owner;
  bool shown = false;
  bool createdRan = false;
  bool closing = false;
};

// The view of a control whose window is still open, as W, or null.
template <class W>
W* LiveView(const std::shared_ptr<ControlCore>& core) {
  if (!core || !core->alive.load() || !core->view) return nullptr;
  return dynamic_cast<W*>(core->view);
}

// Runs f(view) on the GUI thread and gives its result; `empty` when the
// control is gone or the GUI thread no longer serves calls.
template <class W, class R, class F>
R WithWidget(const std::shared_ptr<ControlCore>& core, R empty, F&& f) {
  R result = empty;
  CallOnGui([&] {
    if (W* w = LiveView<W>(core)) result = f(*w);
  });
  return result;
}

template <class W, class F>
void WithWidget(const std::shared_ptr<ControlCore>& core, F&& f) {
  CallOnGui([&] {
    if (W* w = LiveView<W>(core)) f(*w);
  });
}

// Stores a handler on the GUI thread.
template <class H>
void SetHandler(const std::shared_ptr<ControlCore>& core, H ControlCore::*slot, H handler) {
  CallOnGui([&] {
    if (core && core->alive.load()) core.get()->*slot = std::move(handler);
  });
}

// Raises an event of a control whose window is still open (GUI thread). The
// handler is copied first: it may replace itself or close the window.
template <class... Args>
void Raise(const std::weak_ptr<ControlCore>& weak, std::function<void(Args...)> ControlCore::*slot,
           Args... args) {
  auto core = weak.lock();
  if (!core || !core->alive.load()) return;
  auto handler = core.get()->*slot;
  if (handler) handler(args...);
}

}  // namespace gui::detail
