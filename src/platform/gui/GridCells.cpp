/*
 * Keeps the grid's cells as a vector of rows, each with a key and one cell per column, and keeps
 * alignment as key ranges in AlignedRanges. Each change of the rows or columns is bracketed by a
 * Before call and an after call to the observer. Cell writes report a CellsChanged rectangle once
 * done. Writes outside the grid are dropped by checking Cell or ClipRectangle first. Keys come
 * from nextKey_, which only grows, so rows_ stays sorted by key for RowOfKey.
 */
#include "platform/gui/GridCells.h"

#include <algorithm>

namespace gui {

// nextKey_ advances even for rows removed later, so no key is handed out twice.
GridCells::Row GridCells::NewRow() {
  return Row{nextKey_++, std::vector<GridCell>(static_cast<size_t>(columns_))};
}

// A negative count becomes 0. Example: growing from 3 to 5 rows reports rows 3..4, and shrinking
// from 5 to 2 reports rows 2..4.
void GridCells::SetRows(int rows) {
  rows = std::max(rows, 0);
  const int old = Rows();
  if (rows > old) {
    observer_->BeforeRowsInserted(old, rows - 1);
    while (Rows() < rows) rows_.push_back(NewRow());
    observer_->RowsInserted(old, rows - 1);
  } else if (rows < old) {
    observer_->BeforeRowsRemoved(rows, old - 1);
    rows_.erase(rows_.begin() + rows, rows_.end());
    observer_->RowsRemoved(rows, old - 1);
  }
}

void GridCells::SetColumns(int columns) {
  columns = std::max(columns, 0);
  const int old = columns_;
  // An unchanged count makes no observer calls.
  if (columns == old) return;
  observer_->BeforeColumnsChanged(old, columns);
  for (Row& row : rows_) row.cells.resize(static_cast<size_t>(columns));
  // Alignment ranges are trimmed to the new column count between the two observer calls.
  alignedRanges_.KeepColumns(columns);
  columns_ = columns;
  observer_->ColumnsChanged(old, columns);
}

void GridCells::ClearCells() {
  for (Row& row : rows_) std::fill(row.cells.begin(), row.cells.end(), GridCell{});
  alignedRanges_.Clear();
  // An empty grid reports nothing, since its rectangle would run from 0 to -1.
  if (Rows() > 0 && columns_ > 0) observer_->CellsChanged({0, Rows() - 1, 0, columns_ - 1});
}

const GridCell* GridCells::Cell(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0 || column >= columns_) return nullptr;
  return &rows_[row].cells[column];
}

void GridCells::SetText(int row, int column, const Text& text) {
  if (!Cell(row, column)) return;
  rows_[row].cells[column].text = text;
  observer_->CellsChanged({row, row, column, column});
}

void GridCells::SetAlignment(int row1, int column1, int row2, int column2, Align align) {
  const auto cells = ClipRectangle(row1, column1, row2, column2, Rows(), columns_);
  if (!cells) return;
  // The alignment is stored by the keys of the clipped top and bottom rows, so it stays with those
  // rows when others are deleted.
  alignedRanges_.Add(rows_[cells->top].key, rows_[cells->bottom].key, cells->leftmost,
                     cells->rightmost, align);
  observer_->CellsChanged(*cells);
}

Align GridCells::Alignment(int row, int column) const {
  return Cell(row, column) ? alignedRanges_.At(rows_[row].key, column) : Align::Left;
}

void GridCells::SetColor(int row1, int column1, int row2, int column2, Color color) {
  const auto cells = ClipRectangle(row1, column1, row2, column2, Rows(), columns_);
  if (!cells) return;
  for (int r = cells->top; r <= cells->bottom; ++r)
    for (int c = cells->leftmost; c <= cells->rightmost; ++c) rows_[r].cells[c].color = color;
  observer_->CellsChanged(*cells);
}

int GridCells::Append(const Text& firstCell) {
  const int row = Rows();
  // SetRows reports the inserted row first, then SetText reports its first cell.
  SetRows(row + 1);
  SetText(row, 0, firstCell);
  return row;
}

void GridCells::Remove(int row) {
  // Row 0 is the header row and is never removed.
  if (row < 1 || row >= Rows()) return;
  observer_->BeforeRowsRemoved(row, row);
  rows_.erase(rows_.begin() + row);
  observer_->RowsRemoved(row, row);
}

long long GridCells::Key(int row) const {
  return row >= 0 && row < Rows() ? rows_[row].key : 0;
}

// The test cycle asks this for every write: a binary search over the keys,
// which grow down the grid whatever rows are deleted.
int GridCells::RowOfKey(long long key) const {
  // lower_bound relies on rows_ being sorted by key.
  const auto found = std::lower_bound(rows_.begin(), rows_.end(), key,
                                      [](const Row& row, long long k) { return row.key < k; });
  if (found == rows_.end() || found->key != key) return -1;
  return static_cast<int>(found - rows_.begin());
}

}  // namespace gui
