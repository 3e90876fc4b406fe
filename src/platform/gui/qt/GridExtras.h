#pragma once
// What the grid offers beyond its fixed events: tooltips (GridTips.cpp), the
// double-click (GridCells.cpp) and the context menu (ContextMenu.cpp). The
// grid's widget hands its events here; the test hooks of Gui.h come here
// too, so that both take the same way.

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTableView>
#include <memory>

#include "platform/gui/qt/Cores.h"

namespace gui::qt {

struct CellPlace {
  int row;
  int column;
};

// The core of the grid whose widget this is; null when it is gone.
std::shared_ptr<ControlCore> GridCoreOf(const QTableView& view);
// Rows (header included) and columns of the grid.
int GridRows(const QTableView& view);
int GridColumns(const QTableView& view);

// The cell at a point of the view's viewport: the row under it (kNoCell
// below the last one) and the column under it (kNoCell beside the last one).
CellPlace CellAtPoint(const QTableView& view, QPoint viewportPoint);
// A point of the cell on the screen (the middle of the grid when it is none).
QPoint CellOnScreen(const QTableView& view, int row, int column);

// A tooltip event over the cells; false when the grid has no tooltips, and
// the view then handles it as before.
bool ServeCellToolTip(QTableView& view, const QHelpEvent& event);
// The text of the cell's tooltip.
Text CellToolTipText(const QTableView& view, int row, int column);

// After the view has taken a double-click as a click.
void RaiseCellDoubleClick(QTableView& view, QPoint viewportPoint);

// The menu for a mouse event over the cells or the header, or for the menu
// key. False when the grid shows no menu (a right-button handler, no
// provider, or no item with a text).
bool OpenContextMenu(QTableView& view, const QContextMenuEvent& event, bool overHeader);
// The same for a cell, shown at the cell.
bool OpenCellMenu(QTableView& view, int row, int column);
// The menu being shown, or being answered by the menu hook; null when none.
QMenu* MenuBeingShown();

}  // namespace gui::qt
