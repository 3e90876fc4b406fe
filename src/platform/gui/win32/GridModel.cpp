/*
 * Keeps a grid's cells as a vector of rows. Each row is tagged with a key from a counter that only
 * grows, so a row can be found again after rows before it are removed. Text and color live in each
 * cell. Alignment is kept apart, in ranges of row keys and columns, so it follows the rows it was
 * set on rather than their indices. Row 0 is the header, and Remove never takes it away.
 */
#include "platform/gui/win32/GridModel.h"

#include <algorithm>

namespace gui::win32 {

// Keys start at 1 and are never handed out twice, because nextKey_ only grows; Key uses 0 to mean
// no row.
GridModel::Row GridModel::NewRow() {
  return Row{nextKey_++, std::vector<GridCell>(static_cast<size_t>(columns_))};
}

// A negative count is treated as 0. Growing appends new rows with fresh keys, and shrinking drops
// rows from the end.
void GridModel::SetRows(int rows) {
  rows = std::max(rows, 0);
  while (Rows() < rows) rows_.push_back(NewRow());
  if (Rows() > rows) rows_.erase(rows_.begin() + rows, rows_.end());
}

void GridModel::SetColumns(int columns) {
  columns_ = std::max(columns, 0);
  for (Row& row : rows_) row.cells.resize(static_cast<size_t>(columns_));
  alignedRanges_.KeepColumns(columns_);
}

void GridModel::ClearCells() {
  // Colors return to the default too, and all alignment ranges are dropped.
  for (Row& row : rows_) std::fill(row.cells.begin(), row.cells.end(), GridCell{});
  alignedRanges_.Clear();
}

const GridCell* GridModel::Cell(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0 || column >= columns_) return nullptr;
  return &rows_[row].cells[column];
}

bool GridModel::SetText(int row, int column, const Text& text) {
  if (!Cell(row, column)) return false;
  rows_[row].cells[column].text = text;
  return true;
}

template <class F>
bool GridModel::ForRectangle(int row1, int column1, int row2, int column2, F&& f) {
  const auto cells = ClipRectangle(row1, column1, row2, column2, Rows(), columns_);
  if (!cells) return false;
  for (int r = cells->top; r <= cells->bottom; ++r)
    for (int c = cells->leftmost; c <= cells->rightmost; ++c) f(rows_[r].cells[c]);
  return true;
}

// The range is stored by the keys of the clipped top and bottom rows, not by their indices, so it
// stays with those rows when earlier rows are removed.
bool GridModel::SetAlignment(int row1, int column1, int row2, int column2, Align align) {
  const auto cells = ClipRectangle(row1, column1, row2, column2, Rows(), columns_);
  if (!cells) return false;
  alignedRanges_.Add(rows_[cells->top].key, rows_[cells->bottom].key, cells->leftmost,
                     cells->rightmost, align);
  return true;
}

// Any cell outside the grid reads as Left.
Align GridModel::Alignment(int row, int column) const {
  return Cell(row, column) ? alignedRanges_.At(rows_[row].key, column) : Align::Left;
}

bool GridModel::SetColor(int row1, int column1, int row2, int column2, Color color) {
  return ForRectangle(row1, column1, row2, column2, [&](GridCell& cell) { cell.color = color; });
}

// Returns the new row's index; the row's cells other than the first keep their defaults.
int GridModel::Append(const Text& firstCell) {
  const int row = Rows();
  SetRows(row + 1);
  SetText(row, 0, firstCell);
  return row;
}

void GridModel::Remove(int row) {
  // The header row 0 and any index outside the grid are ignored.
  if (row < 1 || row >= Rows()) return;
  rows_.erase(rows_.begin() + row);
}

long long GridModel::Key(int row) const {
  return row >= 0 && row < Rows() ? rows_[row].key : 0;
}

// This is a linear scan; it returns -1 when no row has the key, e.g. after that row was removed.
int GridModel::RowOfKey(long long key) const {
  for (int r = 0; r < Rows(); ++r)
    if (rows_[r].key == key) return r;
  return -1;
}

}  // namespace gui::win32
