#pragma once
// The grid's handlers beyond its fixed events (tooltips, double-click,
// context menu). A grid's control core holds them on every toolkit; they go
// with its other handlers when its window closes. When each is asked or
// raised is GridView's (GridEvents.cpp).

#include <functional>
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

}  // namespace gui
