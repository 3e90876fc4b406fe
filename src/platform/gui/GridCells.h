#pragma once
// The cells of a grid, the same for every toolkit: texts, colours,
// alignments and row keys, and the rules for reads and writes outside the
// rows. Row 0 is the header row. The toolkit's view is told of each change
// (GridObserver) and shows it.

#include <vector>

#include "platform/gui/GridRanges.h"
#include "platform/gui/Gui.h"

namespace gui {

struct GridCell {
  Text text;
  Color color = kDefaultTextColor;
};

// What a toolkit's view of the cells is told, in grid rows (0 = the header
// row), before and after each change of the rows or columns, and after
// cells changed.
class GridObserver {
 public:
  virtual ~GridObserver() = default;
  virtual void BeforeRowsInserted(int /*first*/, int /*last*/) {}
  virtual void RowsInserted(int /*first*/, int /*last*/) {}
  virtual void BeforeRowsRemoved(int /*first*/, int /*last*/) {}
  virtual void RowsRemoved(int /*first*/, int /*last*/) {}
  // The column count goes from `from` to `to`; columns come and go at the end.
  virtual void BeforeColumnsChanged(int /*from*/, int /*to*/) {}
  virtual void ColumnsChanged(int /*from*/, int /*to*/) {}
  virtual void CellsChanged(const CellRectangle& /*cells*/) {}
};

class GridCells {
 public:
  void SetObserver(GridObserver* observer) { observer_ = observer ? observer : &none_; }

  int Rows() const { return static_cast<int>(rows_.size()); }
  int Columns() const { return columns_; }
  void SetRows(int rows);
  void SetColumns(int columns);
  // Every cell's text and format goes; the rows and columns stay.
  void ClearCells();
  // Null outside the rows and columns: such a cell reads as empty, and
  // writing it does nothing.
  const GridCell* Cell(int row, int column) const;
  void SetText(int row, int column, const Text& text);
  // Rectangles are inclusive, corners in any order, clipped to the grid.
  void SetAlignment(int row1, int column1, int row2, int column2, Align align);
  Align Alignment(int row, int column) const;  // Left outside
  void SetColor(int row1, int column1, int row2, int column2, Color color);
  // Appends a row whose column 0 holds firstCell; gives its index.
  int Append(const Text& firstCell);
  void Remove(int row);  // a data row; the header row stays
  // A row's key is a number no other row of this grid ever had; keys grow
  // down the grid, as rows are only appended at the end.
  long long Key(int row) const;       // 0 outside the rows
  int RowOfKey(long long key) const;  // -1 when the row is gone

 private:
  struct Row {
    long long key;
    std::vector<GridCell> cells;
  };
  Row NewRow();

  GridObserver none_;
  GridObserver* observer_ = &none_;
  AlignedRanges alignedRanges_;
  std::vector<Row> rows_;
  int columns_ = 0;
  long long nextKey_ = 1;
};

}  // namespace gui
