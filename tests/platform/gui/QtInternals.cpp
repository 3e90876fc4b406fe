/*
 * Reports a window as on screen only when it has a core whose Qt widget is visible.
 */
#include <QWidget>

#include "ToolkitInternals.h"
#include "platform/gui/qt/Cores.h"

namespace gui::test {

bool IsOnScreen(const Window& window) {
  QWidget* widget = window.Core() ? qt::WidgetOf(*window.Core()) : nullptr;
  return widget && widget->isVisible();
}

}  // namespace gui::test
