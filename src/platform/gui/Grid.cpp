// The grid's operations, the same for every toolkit: the cells are the
// GridView's, and the toolkit shows what changes.
#include <algorithm>

#include "platform/gui/Cores.h"
#include "platform/gui/GridView.h"
#include "platform/gui/Gui.h"

namespace gui {
namespace detail {

// An out-of-range column reads as width 0, the same as a hidden column.
int GridView::Width(int column) const {
  return column >= 0 && column < static_cast<int>(widths_.size()) ? widths_[column] : 0;
}

// Out-of-range columns are ignored and negative widths become 0. The stored value, not the
// argument, goes to ShowWidth.
void GridView::SetWidth(int column, int pixels) {
  if (column < 0 || column >= static_cast<int>(widths_.size())) return;
  widths_[column] = std::max(pixels, 0);
  ShowWidth(column, widths_[column]);
}

// resize keeps the widths of existing columns and gives new ones kDefaultColumnWidth. Every
// column's width is passed to ShowWidth, not only the new ones.
void GridView::FitWidths() {
  widths_.resize(static_cast<size_t>(cells.Columns()), kDefaultColumnWidth);
  for (int c = 0; c < cells.Columns(); ++c) ShowWidth(c, widths_[c]);
}

}  // namespace detail

using detail::GridView;
using detail::WithWidget;

int Grid::RowCount() const {
  return WithWidget<GridView>(core_, 0, [](GridView& g) { return g.cells.Rows(); });
}

void Grid::SetRowCount(int rows) {
  // The row change runs inside AsProgram, so a cursor moved by it raises no cursor event.
  WithWidget<GridView>(core_, [&](GridView& g) { g.AsProgram([&] { g.cells.SetRows(rows); }); });
}

int Grid::ColumnCount() const {
  return WithWidget<GridView>(core_, 0, [](GridView& g) { return g.cells.Columns(); });
}

// FitWidths runs after the column change, so widths_ has one entry per column of cells.
void Grid::SetColumnCount(int columns) {
  WithWidget<GridView>(core_, [&](GridView& g) {
    g.AsProgram([&] { g.cells.SetColumns(columns); });
    g.FitWidths();
  });
}

// Texts, colours and alignments go; the rows, columns and widths stay.
void Grid::Reset() {
  WithWidget<GridView>(core_, [](GridView& g) { g.cells.ClearCells(); });
}

Text Grid::CellText(int row, int column) const {
  return WithWidget<GridView>(core_, Text(), [&](GridView& g) {
    const GridCell* cell = g.cells.Cell(row, column);
    return cell ? cell->text : Text();
  });
}

void Grid::SetCellText(int row, int column, const Text& text) {
  WithWidget<GridView>(core_, [&](GridView& g) { g.cells.SetText(row, column, text); });
}

void Grid::SetColumnWidth(int column, int pixels) {
  WithWidget<GridView>(core_, [&](GridView& g) { g.SetWidth(column, pixels); });
}

int Grid::ColumnWidth(int column) const {
  return WithWidget<GridView>(core_, 0, [&](GridView& g) { return g.Width(column); });
}

// row is captured by reference because AsProgram's callback returns nothing.
int Grid::AppendRow(const Text& firstCell) {
  return WithWidget<GridView>(core_, -1, [&](GridView& g) {
    int row = -1;
    g.AsProgram([&] { row = g.cells.Append(firstCell); });
    return row;
  });
}

// The header row and rows past the end are ignored. The cursor is read before removal and placed
// again afterwards. Example: cursor on row 5, delete row 3, and it goes to row 4. A cursor row of
// 0 (none) is left absent.
void Grid::DeleteRow(int row) {
  WithWidget<GridView>(core_, [&](GridView& g) {
    if (row < 1 || row >= g.cells.Rows()) return;
    const int cursorRow = g.CursorRow();
    const int cursorColumn = g.CursorColumn();
    g.AsProgram([&] {
      g.cells.Remove(row);
      if (cursorRow > 0)
        g.PlaceCursor(CursorRowAfterDelete(cursorRow, row, g.cells.Rows()), cursorColumn);
    });
  });
}

// Corners may come in any order; the rectangle is clipped to the grid, and one wholly outside
// changes nothing.
void Grid::SetAlignment(int row1, int column1, int row2, int column2, Align align) {
  WithWidget<GridView>(
      core_, [&](GridView& g) { g.cells.SetAlignment(row1, column1, row2, column2, align); });
}

Align Grid::CellAlignment(int row, int column) const {
  return WithWidget<GridView>(core_, Align::Left,
                              [&](GridView& g) { return g.cells.Alignment(row, column); });
}

void Grid::SetTextColor(int row1, int column1, int row2, int column2, Color color) {
  WithWidget<GridView>(core_,
                       [&](GridView& g) { g.cells.SetColor(row1, column1, row2, column2, color); });
}

// A cell outside the grid reads as kDefaultTextColor.
Color Grid::CellTextColor(int row, int column) const {
  return WithWidget<GridView>(core_, kDefaultTextColor, [&](GridView& g) {
    const GridCell* cell = g.cells.Cell(row, column);
    return cell ? cell->color : kDefaultTextColor;
  });
}

int Grid::CursorRow() const {
  return WithWidget<GridView>(core_, 0, [](GridView& g) { return g.CursorRow(); });
}

int Grid::CursorColumn() const {
  return WithWidget<GridView>(core_, 0, [](GridView& g) { return g.CursorColumn(); });
}

void Grid::SetCursor(int row, int column) {
  WithWidget<GridView>(core_,
                       [&](GridView& g) { g.AsProgram([&] { g.PlaceCursor(row, column); }); });
}

// Keys start at 1, so 0 for a missing row never matches a real row.
long long Grid::RowKey(int row) const {
  return WithWidget<GridView>(core_, 0LL, [&](GridView& g) { return g.cells.Key(row); });
}

// -1 when the row with that key has been removed or never existed.
int Grid::RowOfKey(long long key) const {
  return WithWidget<GridView>(core_, -1, [&](GridView& g) { return g.cells.RowOfKey(key); });
}

void Grid::OnCursorMoved(std::function<void()> handler) {
  detail::SetHandler(core_, &detail::ControlCore::onEvent, std::move(handler));
}

// The handler is stored in onSecondEvent; while it is set, GridView::ShowsMenus reports no context
// menus.
void Grid::OnRightButton(std::function<void()> handler) {
  detail::SetHandler(core_, &detail::ControlCore::onSecondEvent, std::move(handler));
}

// A click outside the data cells (the header row) takes the cursor away.
void Grid::UserClickCell(int row, int column) {
  // Not wrapped in AsProgram, so the cursor-moved event is raised when the cursor moved.
  WithWidget<GridView>(core_, [&](GridView& g) { g.UserPlaceCursor(row, column); });
}

// A right press raises its event wherever it is; the cursor stays.
void Grid::UserRightClickCell(int /*row*/, int /*column*/) {
  WithWidget<GridView>(core_, [](GridView& g) { g.RightClick(); });
}

}  // namespace gui
