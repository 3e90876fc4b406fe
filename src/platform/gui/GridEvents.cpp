// When a grid asks its tooltip provider, raises its double-click and shows
// its context menu, the same for every toolkit.
#include "platform/gui/ContextMenus.h"
#include "platform/gui/Cores.h"
#include "platform/gui/GridView.h"

namespace gui::detail {

std::shared_ptr<ControlCore> GridView::Core() const {
  const auto* view = dynamic_cast<const ControlView*>(this);
  auto core = view ? view->core.lock() : nullptr;
  return core && core->alive.load() ? core : nullptr;
}

bool GridView::HasToolTips() const {
  auto core = Core();
  return core && core->gridEvents.toolTip;
}

// Asked for a data cell only, so that rows cost nothing until then.
Text GridView::ToolTipText(int row, int column) const {
  const bool dataCell = row >= 1 && row < cells.Rows() && column >= 0 && column < cells.Columns();
  auto core = Core();
  if (!dataCell || !core || !core->gridEvents.toolTip) return {};
  auto provider = core->gridEvents.toolTip;
  return provider(row, column);
}

// The handler is copied first: it may close the window.
void GridView::RaiseDoubleClick(int row, int column) {
  if (row < 1 || row >= cells.Rows() || column < 0 || column >= cells.Columns()) return;
  auto core = Core();
  if (!core) return;
  auto handler = core->gridEvents.doubleClick;
  if (handler) handler(row, column);
}

bool GridView::ShowsMenus() const {
  auto core = Core();
  return core && !core->onSecondEvent && core->gridEvents.contextMenu;
}

bool GridView::OpenMenuAt(int row, int column, ScreenPoint at) {
  auto core = Core();
  if (!core) return false;
  const std::vector<MenuItem> items =
      GridMenuItems(core->gridEvents, static_cast<bool>(core->onSecondEvent), row, column);
  if (!IsWorthShowing(items)) return false;
  const int picked = ShowMenu(items, at);
  // Events of a window that closed meanwhile are dropped, as all its events.
  if (core->alive.load()) RunPickedItem(items, picked);
  return true;
}

bool GridView::OpenCellMenu(int row, int column) {
  row = RowOrNoCell(row, cells.Rows());
  column = ColumnOrNoCell(column, cells.Columns());
  return OpenMenuAt(row, column, CellOnScreen(row, column));
}

bool GridView::OpenMenuAtCursor() {
  const int row = CursorRow() > 0 ? CursorRow() : kNoCell;
  const int column = row > 0 ? CursorColumn() : kNoCell;
  return OpenMenuAt(row, column, CellOnScreen(row, column));
}

}  // namespace gui::detail
