// Context menus of the grid: a menu of the provider's items at the mouse,
// on a grid whose right button has no handler.
#include <QAction>
#include <QHeaderView>
#include <QPointer>

#include "platform/gui/ContextMenus.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/GridExtras.h"

namespace gui {
namespace qt {
namespace {

QPointer<QMenu> menuBeingShown;  // GUI thread only

// Builds the menu and shows it at the point until the user picks an item or
// leaves it; gives the index of the picked item, or -1. The menu has no
// parent: the grid's window may close while the menu is open.
int PickAt(const std::vector<MenuItem>& items, QPoint onScreen) {
  QMenu menu;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].text.empty()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(ToQString(items[i].text));
    action->setEnabled(items[i].enabled);
    action->setData(static_cast<int>(i));
  }
  menuBeingShown = &menu;
  const int picked = PickFromMenu(items, [&] {
    QAction* chosen = menu.exec(onScreen);
    return chosen ? chosen->data().toInt() : -1;
  });
  menuBeingShown = nullptr;
  return picked;
}

bool OpenMenu(QTableView& view, int row, int column, QPoint onScreen) {
  auto core = GridCoreOf(view);
  if (!core) return false;
  const std::vector<MenuItem> items =
      GridMenuItems(core->gridEvents, static_cast<bool>(core->onSecondEvent), row, column);
  if (!IsWorthShowing(items)) return false;
  const int picked = PickAt(items, onScreen);
  // Events of a window that closed meanwhile are dropped, as all its events.
  if (core->alive.load()) RunPickedItem(items, picked);
  return true;
}

}  // namespace

QMenu* MenuBeingShown() {
  return menuBeingShown;
}

bool OpenContextMenu(QTableView& view, const QContextMenuEvent& event, bool overHeader) {
  if (event.reason() == QContextMenuEvent::Keyboard) {
    // The menu key names the cursor cell and opens the menu there.
    const QModelIndex cursor = view.currentIndex();
    const int row = cursor.isValid() ? cursor.row() + 1 : kNoCell;
    const int column = cursor.isValid() ? cursor.column() : kNoCell;
    return OpenMenu(view, row, column, CellOnScreen(view, row, column));
  }
  if (overHeader)
    return OpenMenu(view, 0, view.horizontalHeader()->logicalIndexAt(event.pos()),
                    event.globalPos());
  const CellPlace cell = CellAtPoint(view, event.pos());
  return OpenMenu(view, cell.row, cell.column, event.globalPos());
}

bool OpenCellMenu(QTableView& view, int row, int column) {
  row = RowOrNoCell(row, GridRows(view));
  column = ColumnOrNoCell(column, GridColumns(view));
  return OpenMenu(view, row, column, CellOnScreen(view, row, column));
}

}  // namespace qt

void Grid::OnContextMenu(std::function<std::vector<MenuItem>(int row, int column)> provider) {
  qt::CallOnGui([&] {
    if (core_ && core_->alive.load()) core_->gridEvents.contextMenu = std::move(provider);
  });
}

}  // namespace gui
