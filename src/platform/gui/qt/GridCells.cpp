// The grid's cells as the mouse finds them, and the double-click.
#include <QHeaderView>

#include "platform/gui/qt/GridExtras.h"

namespace gui {
namespace qt {

// Gives the view's core only when the view is a ControlWidget, its weak core can still be locked
// and the core's alive flag is set; in every other case it gives null.
std::shared_ptr<ControlCore> GridCoreOf(const QTableView& view) {
  const auto* access = dynamic_cast<const ControlWidget*>(&view);
  auto core = access ? access->core.lock() : nullptr;
  return core && core->alive.load() ? core : nullptr;
}

// The view's rows are the grid's data rows.
int GridRows(const QTableView& view) {
  // Counts in grid rows: the model's rows plus the header row 0, so a model of 3 rows gives 4;
  // with no model it gives 0.
  return view.model() ? view.model()->rowCount() + 1 : 0;
}

int GridColumns(const QTableView& view) {
  return view.model() ? view.model()->columnCount() : 0;
}

CellPlace CellAtPoint(const QTableView& view, QPoint viewportPoint) {
  const int row = view.rowAt(viewportPoint.y());
  // View row r is grid row r + 1, since row 0 is the header; rowAt gives -1 under the last row,
  // which becomes kNoCell, and columnAt's value passes unchanged.
  return {row >= 0 ? row + 1 : kNoCell, view.columnAt(viewportPoint.x())};
}

QPoint CellOnScreen(const QTableView& view, int row, int column) {
  QWidget* viewport = view.viewport();
  const QModelIndex index = view.model() ? view.model()->index(row - 1, column) : QModelIndex();
  if (row >= 1 && index.isValid()) return viewport->mapToGlobal(view.visualRect(index).center());
  if (row == 0 && column >= 0) {
    const QHeaderView* header = view.horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    return header->viewport()->mapToGlobal(QPoint(x, header->height() / 2));
  }
  return viewport->mapToGlobal(viewport->rect().center());
}

void RaiseCellDoubleClick(QTableView& view, QPoint viewportPoint) {
  const CellPlace cell = CellAtPoint(view, viewportPoint);
  // The point's cell and the grid's sizes, all counted in grid rows, go to RaiseDoubleClick
  // together with the core, which may be null.
  RaiseDoubleClick(GridCoreOf(view), cell.row, cell.column, GridRows(view), GridColumns(view));
}

}  // namespace qt

void Grid::OnDoubleClick(std::function<void(int row, int column)> handler) {
  qt::CallOnGui([&] {
    // The handler is stored only while the core is alive; otherwise it is dropped.
    if (core_ && core_->alive.load()) core_->gridEvents.doubleClick = std::move(handler);
  });
}

void Grid::UserDoubleClickCell(int row, int column) {
  qt::CallOnGui([&] {
    // The click comes first, so the cell is clicked before the double-click is raised.
    UserClickCell(row, column);
    RaiseDoubleClick(core_, row, column, RowCount(), ColumnCount());
  });
}

}  // namespace gui
