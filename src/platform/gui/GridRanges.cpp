/*
 * Implements the grid's shared cell rules: clipping a rectangle to the grid, alignment as a list
 * of key and column ranges where the newest covering range wins, and the cursor's row after a
 * deletion.
 */
#include "platform/gui/GridRanges.h"

#include <algorithm>

namespace gui {

std::optional<CellRectangle> ClipRectangle(int row1, int column1, int row2, int column2, int rows,
                                           int columns) {
  // Example: corners (5, 2) and (1, -3) in a grid of 4 rows and 3 columns clip to rows 1..3 and
  // columns 0..2.
  const CellRectangle clipped{
      std::max(std::min(row1, row2), 0), std::min(std::max(row1, row2), rows - 1),
      std::max(std::min(column1, column2), 0), std::min(std::max(column1, column2), columns - 1)};
  // In a grid with no rows, bottom is -1 below top 0, so nothing is returned.
  if (clipped.top > clipped.bottom || clipped.leftmost > clipped.rightmost) return std::nullopt;
  return clipped;
}

void AlignedRanges::Add(long long firstKey, long long lastKey, int leftmost, int rightmost,
                        Align align) {
  const Range range{firstKey, lastKey, leftmost, rightmost, align};
  // A rectangle that the new one covers can no longer be seen: dropping it
  // keeps the list short when a growing range is aligned again and again.
  std::erase_if(ranges_, [&](const Range& old) {
    return range.firstKey <= old.firstKey && old.lastKey <= range.lastKey &&
           range.leftmost <= old.leftmost && old.rightmost <= range.rightmost;
  });
  ranges_.push_back(range);
}

Align AlignedRanges::At(long long key, int column) const {
  // The search runs newest first, so a later range wins over an earlier one.
  for (auto r = ranges_.rbegin(); r != ranges_.rend(); ++r) {
    if (r->firstKey <= key && key <= r->lastKey && r->leftmost <= column && column <= r->rightmost)
      return r->align;
  }
  return Align::Left;
}

void AlignedRanges::KeepColumns(int columns) {
  // A range wholly past the new columns ends up inverted and is erased: with 3 columns, columns
  // 4..6 become 4..2.
  for (Range& range : ranges_) range.rightmost = std::min(range.rightmost, columns - 1);
  std::erase_if(ranges_, [](const Range& r) { return r.leftmost > r.rightmost; });
}

int CursorRowAfterDelete(int cursorRow, int deleted, int rows) {
  if (cursorRow > deleted) return cursorRow - 1;
  // Example: with 4 rows left after deleting row 4, a cursor on row 4 moves up to row 3.
  if (cursorRow == deleted && deleted >= rows) return deleted - 1;
  return cursorRow;
}

}  // namespace gui
