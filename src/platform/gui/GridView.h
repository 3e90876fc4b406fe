#pragma once
// What every toolkit's grid is: the cells and the column widths are kept
// here, the drawing and the cursor are the toolkit's own. Grid.cpp carries
// out the Grid handle's operations against it.

#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/GridCells.h"

namespace gui::detail {

struct ControlCore;

// A point on the screen, in the system's pixels.
struct ScreenPoint {
  int x;
  int y;
};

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

  // Beyond the fixed events (GridEvents.cpp): when the grid's handlers of
  // GridEvents are asked or raised. The toolkit finds the cell and calls.
  // The grid's core: each toolkit's grid is also its control's view.
  std::shared_ptr<ControlCore> Core() const;
  bool HasToolTips() const;
  // The provider's tooltip of a data cell; the empty text elsewhere.
  Text ToolTipText(int row, int column) const;
  // A double-click, after the click that it also is: raised for a data cell.
  void RaiseDoubleClick(int row, int column);
  // True when the grid shows menus: no right-button handler, a provider.
  bool ShowsMenus() const;
  // The menu for the cell under the mouse, shown at the mouse; for a cell
  // named from outside the grid's cells (kNoCell beyond them), shown at the
  // cell; for the keyboard's menu key, at the cursor cell. The picked
  // item's command runs once the menu has closed. False when no menu shows.
  bool OpenMenuAt(int row, int column, ScreenPoint at);
  bool OpenCellMenu(int row, int column);
  bool OpenMenuAtCursor();

  // Each toolkit: the grid has a tooltip provider now.
  virtual void ToolTipsWanted() {}
  // Each toolkit: the mouse rests over the cell now (as the user's).
  virtual void Hovered(int /*row*/, int /*column*/) {}

 protected:
  virtual void ShowWidth(int column, int pixels) = 0;
  // Where a cell is on the screen (the grid's middle when it is none).
  virtual ScreenPoint CellOnScreen(int row, int column) const = 0;
  // Shows the system's menu of the items at the point and gives the index
  // of the item picked, or -1; the menu hook answers in its place
  // (PickFromMenu) once the menu is built.
  virtual int ShowMenu(const std::vector<MenuItem>& items, ScreenPoint at) = 0;

 private:
  std::vector<int> widths_;
};

}  // namespace gui::detail
