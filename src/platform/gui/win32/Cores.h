#pragma once
// The Win32 part of the cores (Cores.h): a window's HWND, the control
// object behind every control, and the shared helpers under the names the
// Win32 files use.

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/gui/Cores.h"
#include "platform/gui/win32/GuiThread.h"

namespace gui::detail {

struct NativeWindow {
  HWND hwnd = nullptr;
  std::vector<HWND> disabledWhileModal;  // re-enabled when the modal window closes
};

}  // namespace gui::detail

namespace gui::win32 {

using detail::CallOnGui;
using detail::ControlCore;
using detail::Raise;
using detail::SetHandler;
using detail::WithWidget;

// The window's HWND; null when it has none.
inline HWND HwndOf(const detail::WindowCore& window) {
  return window.native ? window.native->hwnd : nullptr;
}

// The window object behind every control: its handle, and the messages the
// top-level window hands on to the control they concern.
class ControlWindow : public detail::ControlView {
 public:
  // WM_COMMAND from the control (notification code and id).
  virtual void Command(int /*code*/, int /*id*/) {}
  // WM_NOTIFY from the control; `handled` left false gives the default.
  virtual LRESULT Notify(NMHDR* /*header*/, bool& /*handled*/) { return 0; }
  // WM_HSCROLL and WM_VSCROLL from the control.
  virtual void Scrolled(int /*code*/) {}
  // WM_CTLCOLORSTATIC and friends; null gives the default colours.
  virtual HBRUSH Colors(HDC) { return nullptr; }
  // WM_DRAWITEM for an owner-drawn control.
  virtual void DrawItem(const DRAWITEMSTRUCT&) {}
  // The top-level window's client area was resized.
  virtual void ParentResized(int /*width*/, int /*height*/) {}
  // A message of the control's own window, once Subclass() has been called;
  // true when handled (then `result` is returned).
  virtual bool Message(UINT /*message*/, WPARAM, LPARAM, LRESULT& /*result*/) { return false; }
  // Routes the control window's own messages through Message().
  void Subclass();

  HWND hwnd = nullptr;
};

// The control object of a child window of ours, or null.
ControlWindow* ControlOf(HWND hwnd);
// Marks hwnd as belonging to control (also for helper windows a control
// owns, such as a toolbar's tooltips or a list's header).
void Attach(HWND hwnd, ControlWindow* control);

}  // namespace gui::win32
