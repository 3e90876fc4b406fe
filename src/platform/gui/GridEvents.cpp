#include "platform/gui/GridEvents.h"

namespace gui {

Text CellToolTip(const GridEvents& events, int row, int column, int rows, int columns) {
  const bool dataCell = row >= 1 && row < rows && column >= 0 && column < columns;
  return dataCell && events.toolTip ? events.toolTip(row, column) : Text();
}

}  // namespace gui
