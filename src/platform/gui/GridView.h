#pragma once
// What every toolkit's grid is: the cells and the column widths are kept
// here, the drawing and the cursor are the toolkit's own. Grid.cpp carries
// out the Grid handle's operations against it.

#include <functional>
#include <vector>

#include "platform/gui/GridCells.h"

namespace gui::detail {

class GridView {
 public:
  static constexpr int kDefaultColumnWidth = 80;

  virtual ~GridView() = default;

  GridCells cells;

  // Column widths in table pixels; 0 hides the column.
  int Width(int column) const;
  void SetWidth(int column, int pixels);
  // The widths follow the column count: a new column has the default width.
  void FitWidths();

  // The cursor cell; 0 when there is none.
  virtual int CursorRow() const = 0;
  virtual int CursorColumn() const = 0;
  // Moves the cursor to a data cell, or takes it away outside them.
  virtual void PlaceCursor(int row, int column) = 0;
  // As the user's click does: the cursor-moved event when it moved.
  virtual void UserPlaceCursor(int row, int column) = 0;
  // The right button: its event, wherever it is pressed.
  virtual void RightClick() = 0;
  // Runs a change the program makes: it raises no cursor event.
  virtual void AsProgram(const std::function<void()>& change) { change(); }

 protected:
  virtual void ShowWidth(int column, int pixels) = 0;

 private:
  std::vector<int> widths_;
};

}  // namespace gui::detail
