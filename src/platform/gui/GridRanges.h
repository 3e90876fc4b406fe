// Rules of the grid's cells that every toolkit keeps the same way: which
// cells a rectangle covers, the alignment of rectangles, and where the cursor
// goes when a row is deleted.
#pragma once

#include <optional>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui {

// Rows top..bottom and columns leftmost..rightmost, inclusive.
struct CellRectangle {
  int top, bottom, leftmost, rightmost;
};

// The rectangle with corners in any order, clipped to a grid of `rows` and
// `columns`; nothing when no cell of it lies inside.
std::optional<CellRectangle> ClipRectangle(int row1, int column1, int row2, int column2, int rows,
                                           int columns);

// Alignment is kept per rectangle, not per cell, so that aligning a range
// costs the same for ten rows as for ten thousand. Rows are only appended at
// the end, so row keys grow down the grid and a rectangle's rows stay those
// between its first and last row key, whatever rows are removed. Later
// rectangles come last and win.
class AlignedRanges {
 public:
  void Add(long long firstKey, long long lastKey, int leftmost, int rightmost, Align align);
  // Left where no rectangle covers the cell.
  Align At(long long key, int column) const;
  // The grid keeps only its first `columns` columns: one added again later
  // starts without alignment.
  void KeepColumns(int columns);
  void Clear() { ranges_.clear(); }

 private:
  struct Range {
    long long firstKey, lastKey;
    int leftmost, rightmost;
    Align align;
  };
  std::vector<Range> ranges_;
};

// The cursor's row after row `deleted` went, leaving `rows` rows (header
// included): it keeps its row number while rows remain below it, moves up
// when the last row went, and follows its row when a row above it went.
int CursorRowAfterDelete(int cursorRow, int deleted, int rows);

}  // namespace gui
