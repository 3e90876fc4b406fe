#pragma once
// What the Win32 grid needs for its events beyond the fixed ones, whose
// rules are GridView's: where the cells are (GridPlaces.cpp), the tooltip
// control (GridTips.cpp) and the popup menu (ContextMenu.cpp).

#include <windows.h>

#include <string>
#include <vector>

#include "platform/gui/GridView.h"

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

// The tooltip of a grid's cells: one tool over the whole list, whose text is
// asked for the cell under the mouse when the tooltip is about to show.
class CellTips {
 public:
  // Makes the tooltip window, once.
  void Enable(HWND list);
  // The list's messages: mouse messages go on to the tooltip, and a move
  // onto another cell takes the old cell's tip down; the tooltip's request
  // for its text gets the hovered cell's. True when handled.
  bool Message(HWND list, const detail::GridView& grid, UINT message, WPARAM wParam, LPARAM lParam,
               LRESULT& result);
  // The cell is the hovered one now.
  void Hover(int row, int column) { hovered_ = {row, column}; }

 private:
  HWND tip_ = nullptr;
  CellPlace hovered_{kNoCell, kNoCell};
  std::wstring shown_;  // the tooltip keeps a pointer to it
};

// Tracks a popup menu of the items at the point until the user picks an
// item or leaves it (the menu hook answers in its place); gives the index of
// the picked item, or -1.
int PickFromPopupMenu(const std::vector<MenuItem>& items, HWND owner, POINT onScreen);
// The menu being shown, or being answered by the menu hook; null when none.
HMENU MenuBeingShown();
// The menu key and Shift+F10, pressed (true in `pressed`) or released. The
// list view makes no WM_CONTEXTMENU of them.
bool IsMenuKey(UINT message, WPARAM key, bool& pressed);

}  // namespace gui::win32
