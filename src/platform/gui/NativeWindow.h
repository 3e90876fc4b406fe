#pragma once
// What each toolkit does for the windows of Window.cpp, in its own
// Window.cpp: the system's window and the controls' views in it. Everything
// else about a window (its table, events, owner, closing) is Window.cpp's.

#include <memory>

#include "platform/gui/Cores.h"

namespace gui::detail {

// The right and bottom edges of a table's controls, in table pixels; the
// first status bar is left out: it docks below, across the whole width.
struct TableExtent {
  int right = 0;
  int bottom = 0;
};
TableExtent ExtentOf(const WindowSpec& table);

// Makes the system's window of the table; false when there is none.
bool MakeNativeWindow(const std::shared_ptr<WindowCore>& window, const WindowSpec& table);
// Makes the control's view in the window, places it where its row says, and
// sets the control's view (and the view's core); false when it cannot.
bool MakeNativeControl(WindowCore& window, const std::shared_ptr<ControlCore>& control,
                       const ControlSpec& row);
// Sizes the window to the table, with room for every control in it.
void FitNativeWindow(WindowCore& window, const WindowSpec& table, const TableExtent& extent);
bool HasNativeWindow(const WindowCore& window);
// The window's first showing with an owner: it belongs to the owner from now on.
void AdoptOwner(WindowCore& window, const WindowCore& owner);
// Shows the window in front and active.
void ShowNativeWindow(WindowCore& window);
// Makes the window modal over its owner (over every window without one),
// shows it (Appear) and runs a nested loop until it has been closed.
void RunModal(const std::shared_ptr<WindowCore>& window);
// The window has been closed (its handles do nothing any more): it goes.
void CloseNativeWindow(WindowCore& window);
void RaiseNativeWindow(WindowCore& window);
bool IsNativeWindowActive(const WindowCore& window);

// Window.cpp, for the toolkits: marks the window shown, tells its controls
// and shows it (for RunModal); closes it our way, closed event first (for
// the frame's close box).
void Appear(WindowCore& window);
void CloseWindow(const std::shared_ptr<WindowCore>& window);

}  // namespace gui::detail
