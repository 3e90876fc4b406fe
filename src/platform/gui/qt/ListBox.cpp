// The list box: lines of text, inserted at an index.
#include <QListWidget>

#include "platform/gui/Gui.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"

namespace gui {
namespace qt {
namespace {

// Its double-click is the only event it raises, through the core's onEvent.
class ListBoxWidget : public QListWidget, public ControlWidget {
 public:
  explicit ListBoxWidget(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);  // long logs stay fast
    QObject::connect(this, &QListWidget::itemDoubleClicked, this,
                     [this] { Raise(core, &ControlCore::onEvent); });
  }
};

}  // namespace

QWidget* NewListBoxWidget(QWidget* parent) {
  return new ListBoxWidget(parent);
}

}  // namespace qt

using qt::ListBoxWidget;
using qt::WithWidget;

// An index outside 0..count appends the line.
void ListBox::InsertItem(int index, const Text& text) {
  WithWidget<ListBoxWidget>(core_, [&](ListBoxWidget& l) {
    // An index of -1 or of count + 1 both append: with 4 lines, either becomes 4.
    if (index < 0 || index > l.count()) index = l.count();
    l.insertItem(index, qt::ToQString(text));
  });
}

void ListBox::Clear() {
  WithWidget<ListBoxWidget>(core_, [](ListBoxWidget& l) { l.clear(); });
}

int ListBox::ItemCount() const {
  return WithWidget<ListBoxWidget>(core_, 0, [](ListBoxWidget& l) { return l.count(); });
}

Text ListBox::ItemText(int index) const {
  return WithWidget<ListBoxWidget>(core_, Text(), [&](ListBoxWidget& l) {
    // Negative indexes are turned away before item(), which gives null past the last row; both
    // cases read as empty text.
    QListWidgetItem* item = index >= 0 ? l.item(index) : nullptr;
    return item ? qt::ToText(item->text()) : Text();
  });
}

void ListBox::UserDoubleClick(int index) {
  WithWidget<ListBoxWidget>(core_, [&](ListBoxWidget& l) {
    QListWidgetItem* item = index >= 0 ? l.item(index) : nullptr;
    if (!item) return;
    // Made current first, so that when the connection raises onEvent the double-clicked line is
    // already the current one.
    l.setCurrentItem(item);
    // Emitting the widget's own signal goes through the constructor's connection, the same path a
    // real double-click takes.
    emit l.itemDoubleClicked(item);
  });
}

}  // namespace gui
