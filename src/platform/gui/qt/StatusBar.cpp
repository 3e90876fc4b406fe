// The status bar: a row of sunken parts (ControlViews.h keeps their widths
// and texts).
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <vector>

#include "platform/gui/ControlViews.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"

namespace gui::qt {
namespace {

class StatusBarWidget : public QFrame, public ControlWidget, public detail::StatusBarView {
 public:
  explicit StatusBarWidget(QWidget* parent) : QFrame(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(2, 1, 2, 1);
    layout_->setSpacing(2);
    SetParts({-1});
  }

  void SetTextValue(const Text& text) override { SetPart(0, text); }
  Text TextValue() const override { return Part(0); }

 protected:
  void ShowParts(const std::vector<int>& widths) override {
    while (QLayoutItem* item = layout_->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    parts_.clear();
    bool stretches = false;
    for (int width : widths) {
      auto* label = new QLabel(this);
      label->setTextFormat(Qt::PlainText);
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      label->setContentsMargins(2, 0, 2, 0);
      if (width >= 0) {
        label->setFixedWidth(width);
        layout_->addWidget(label);
      } else {
        label->setMinimumWidth(0);
        layout_->addWidget(label, 1);
        stretches = true;
      }
      parts_.push_back(label);
    }
    // Without a part that takes the rest, the parts stay at their widths.
    if (!stretches) layout_->addStretch(1);
  }

  void ShowPart(int part, const Text& text) override { parts_[part]->setText(ToQString(text)); }

 private:
  QHBoxLayout* layout_;
  std::vector<QLabel*> parts_;
};

}  // namespace

QWidget* NewStatusBarWidget(QWidget* parent) {
  return new StatusBarWidget(parent);
}

}  // namespace gui::qt
