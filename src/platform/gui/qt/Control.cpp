// What every control offers through its system: the enabled state and the focus.
#include <QWidget>

#include "platform/gui/Gui.h"
#include "platform/gui/qt/Cores.h"

namespace gui {

using qt::WithWidget;

void Control::SetEnabled(bool enabled) {
  WithWidget<QWidget>(core_, [&](QWidget& w) { w.setEnabled(enabled); });
}

bool Control::IsEnabled() const {
  return WithWidget<QWidget>(core_, false, [](QWidget& w) { return w.isEnabled(); });
}

// The focus is the window's focus control, and the window is brought to the
// user, as setting the focus does on Windows.
void Control::SetFocus() {
  WithWidget<QWidget>(core_, [](QWidget& w) {
    w.window()->activateWindow();
    w.setFocus(Qt::OtherFocusReason);
  });
}

bool Control::HasFocus() const {
  return WithWidget<QWidget>(core_, false, [](QWidget& w) {
    QWidget* focus = w.window()->focusWidget();
    return focus && (focus == &w || w.isAncestorOf(focus));
  });
}

}  // namespace gui
