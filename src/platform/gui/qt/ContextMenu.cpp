// The grid's context menu as a QMenu; which items it has, and what runs
// when one is picked, is GridView's.
#include <QAction>
#include <QPointer>

#include "platform/gui/ContextMenus.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/GridExtras.h"

namespace gui::qt {
namespace {

QPointer<QMenu> menuBeingShown;  // GUI thread only

}  // namespace

QMenu* MenuBeingShown() {
  return menuBeingShown;
}

// The menu has no parent: the grid's window may close while it is open.
int PickFromQtMenu(const std::vector<MenuItem>& items, QPoint onScreen) {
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

}  // namespace gui::qt
