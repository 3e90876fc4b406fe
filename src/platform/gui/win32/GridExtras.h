#pragma once
// What the grid offers beyond its fixed events: tooltips (GridTips.cpp), the
// double-click (GridCells.cpp) and the context menu (ContextMenu.cpp). The
// grid's list view hands its messages here; the test hooks of Gui.h come
// here too, so that both take the same way.

#include <windows.h>

#include <memory>
#include <string>

#include "platform/gui/win32/Cores.h"

namespace gui::win32 {

struct CellPlace {
  int row;
  int column;
};

// The cell at a point of the list's client area: row 0 over the header, else
// the row under it (kNoCell below the last one); the column under it
// (kNoCell beside the last one).
CellPlace CellAtPoint(HWND list, POINT client);
// A point of the cell on the screen (the grid's middle when it is none).
POINT CellOnScreen(HWND list, int row, int column);

// After the list has taken a double-click at the point as a click.
void RaiseCellDoubleClick(const std::weak_ptr<ControlCore>& core, HWND list, POINT client);

// The tooltip of a grid's cells: one tool over the whole list, whose text is
// asked for the cell under the mouse when the tooltip is about to show.
class CellTips {
 public:
  // Makes the tooltip window, once.
  void Enable(HWND list);
  // The list's messages: mouse messages go on to the tooltip, and a move
  // onto another cell takes the old cell's tip down; the tooltip's request
  // for its text gets the hovered cell's. True when handled.
  bool Message(HWND list, const std::weak_ptr<ControlCore>& core, UINT message, WPARAM wParam,
               LPARAM lParam, LRESULT& result);
  // The cell is the hovered one now; gives the text its tooltip shows.
  Text Hover(const std::shared_ptr<ControlCore>& core, int row, int column);

 private:
  HWND tip_ = nullptr;
  CellPlace hovered_{kNoCell, kNoCell};
  std::wstring shown_;  // the tooltip keeps a pointer to it
};
// The tips of the grid control (Grid.cpp); null for another control.
CellTips* CellTipsOf(ControlWindow& grid);

// The menu at a point of the list's client area (the right button's
// release), for WM_CONTEXTMENU (the menu key: the cursor cell; the header's
// right button: a point on the screen), or for a cell. False when the grid
// shows no menu (a right-button handler, no provider, no item with a text).
bool OpenContextMenuAt(const std::weak_ptr<ControlCore>& core, HWND list, POINT client);
bool OpenContextMenu(const std::weak_ptr<ControlCore>& core, HWND list, LPARAM screenPoint);
bool OpenCellMenu(const std::shared_ptr<ControlCore>& core, HWND list, int row, int column);
// The menu key and Shift+F10, pressed in a grid that shows menus: the menu
// at the cursor cell. The list view makes no WM_CONTEXTMENU of them; the
// key's release is taken too, so that no second menu follows. True when
// the key message is taken.
bool TakeMenuKey(const std::weak_ptr<ControlCore>& core, HWND list, UINT message, WPARAM key);
// The menu being shown, or being answered by the menu hook; null when none.
HMENU MenuBeingShown();

}  // namespace gui::win32
