// The toolbar: text buttons with a picture beside the caption, and
// separators, all addressed by position (ControlViews.h keeps the table).
#include <QAction>
#include <QToolBar>
#include <vector>

#include "platform/gui/ControlViews.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/Pictures.h"

namespace gui {
namespace qt {
namespace {

class ToolbarWidget : public QToolBar, public ControlWidget, public detail::ToolbarView {
 public:
  explicit ToolbarWidget(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(24, 24));
  }

  // The button's action; null for a separator or outside the positions.
  QAction* ButtonAction(int position) const {
    return IsButton(position) ? actions_[position] : nullptr;
  }

 protected:
  void ShowEntry(int position, const detail::ToolbarEntry& entry, bool enabled) override {
    if (entry.separator) {
      actions_.push_back(addSeparator());
      return;
    }
    QString text = ToQString(entry.caption);
    QAction* action = addAction(Picture("toolbar-" + std::to_string(entry.picture)),
                                text.replace(QLatin1Char('&'), QStringLiteral("&&")));
    action->setToolTip(ToQString(entry.hint));
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, this,
                     [this, position] { Raise(core, &ControlCore::onIntEvent, position); });
    actions_.push_back(action);
  }

 private:
  std::vector<QAction*> actions_;  // by position
};

}  // namespace

QWidget* NewToolbarWidget(QWidget* parent) {
  return new ToolbarWidget(parent);
}

}  // namespace qt

using qt::ToolbarWidget;
using qt::WithWidget;

void Toolbar::SetButtonEnabled(int position, bool enabled) {
  WithWidget<ToolbarWidget>(core_, [&](ToolbarWidget& t) {
    if (QAction* action = t.ButtonAction(position)) action->setEnabled(enabled);
  });
}

bool Toolbar::IsButtonEnabled(int position) const {
  return WithWidget<ToolbarWidget>(core_, false, [&](ToolbarWidget& t) {
    QAction* action = t.ButtonAction(position);
    return action && action->isEnabled();
  });
}

void Toolbar::UserClick(int position) {
  WithWidget<ToolbarWidget>(core_, [&](ToolbarWidget& t) {
    QAction* action = t.ButtonAction(position);
    if (action && action->isEnabled()) action->trigger();
  });
}

}  // namespace gui
