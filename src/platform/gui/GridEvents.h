#pragma once
// The grid's handlers beyond its fixed events (tooltips, double-click,
// context menu). A grid's control core holds them on every toolkit; they go
// with its other handlers when its window closes.

#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui {

struct GridEvents {
  std::function<Text(int row, int column)> toolTip;
  std::function<void(int row, int column)> doubleClick;
  std::function<std::vector<MenuItem>(int row, int column)> contextMenu;
};

// A row or column outside the grid is named kNoCell.
inline int RowOrNoCell(int row, int rows) {
  return row >= 0 && row < rows ? row : kNoCell;
}
inline int ColumnOrNoCell(int column, int columns) {
  return column >= 0 && column < columns ? column : kNoCell;
}

// The tooltip of a cell: asked of the provider for a data cell only.
Text CellToolTip(const GridEvents& events, int row, int column, int rows, int columns);

// Raises the double-click of a data cell of a grid whose window is still
// open (GUI thread). The handler is copied first: it may close the window.
template <class Core>
void RaiseDoubleClick(const std::shared_ptr<Core>& core, int row, int column, int rows,
                      int columns) {
  if (!core || !core->alive.load()) return;
  if (row < 1 || row >= rows || column < 0 || column >= columns) return;
  auto handler = core->gridEvents.doubleClick;
  if (handler) handler(row, column);
}

}  // namespace gui
