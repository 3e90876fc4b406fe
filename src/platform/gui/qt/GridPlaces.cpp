// The grid's cells as the mouse finds them, and where they are on the screen.
#include <QHeaderView>

#include "platform/gui/qt/GridExtras.h"

namespace gui::qt {

CellPlace CellAtPoint(const QTableView& view, QPoint viewportPoint) {
  const int row = view.rowAt(viewportPoint.y());
  // View row r is grid row r + 1 (row 0 is the header); rowAt's -1 below the rows becomes kNoCell.
  return {row >= 0 ? row + 1 : kNoCell, view.columnAt(viewportPoint.x())};
}

QPoint CellOnScreen(const QTableView& view, int row, int column) {
  QWidget* viewport = view.viewport();
  // Grid row r is model row r - 1; a row that gives no valid index falls through to the cases
  // below.
  const QModelIndex index = view.model() ? view.model()->index(row - 1, column) : QModelIndex();
  if (row >= 1 && index.isValid()) return viewport->mapToGlobal(view.visualRect(index).center());
  if (row == 0 && column >= 0) {
    const QHeaderView* header = view.horizontalHeader();
    // Takes the middle of the header section: a section at 100 that is 80 wide gives x = 140, at
    // half the header's height.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    return header->viewport()->mapToGlobal(QPoint(x, header->height() / 2));
  }
  return viewport->mapToGlobal(viewport->rect().center());
}

}  // namespace gui::qt
