#pragma once
// What the Qt grid needs for its events beyond the fixed ones, whose rules
// are GridView's: where the cells are (GridPlaces.cpp), the tooltip
// (GridTips.cpp) and the menu (ContextMenu.cpp).

#include <QHelpEvent>
#include <QMenu>
#include <QTableView>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui::qt {

struct CellPlace {
  int row;
  int column;
};

// The cell at a point of the view's viewport: the row under it (kNoCell
// below the last one) and the column under it (kNoCell beside the last one).
CellPlace CellAtPoint(const QTableView& view, QPoint viewportPoint);
// A point of the cell on the screen (the middle of the grid when it is none).
QPoint CellOnScreen(const QTableView& view, int row, int column);

// Shows the cell's tooltip text at the tooltip event, until the mouse leaves
// the cell; the empty text shows none.
void ShowCellToolTip(QTableView& view, const QHelpEvent& event, CellPlace cell, const Text& text);

// Shows a menu of the items at the point until the user picks an item or
// leaves it (the menu hook answers in its place); gives the index of the
// picked item, or -1.
int PickFromQtMenu(const std::vector<MenuItem>& items, QPoint onScreen);
// The menu being shown, or being answered by the menu hook; null when none.
QMenu* MenuBeingShown();

}  // namespace gui::qt
