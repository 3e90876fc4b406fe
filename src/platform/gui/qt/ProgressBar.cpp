// The progress bar: a position out of a maximum, drawn without text.
#include <QProgressBar>
#include <algorithm>

#include "platform/gui/ControlViews.h"
#include "platform/gui/qt/Cores.h"

namespace gui::qt {
namespace {

class ProgressBarWidget : public QProgressBar,
                          public ControlWidget,
                          public detail::ProgressBarView {
 public:
  explicit ProgressBarWidget(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    ShowProgress();
  }

 protected:
  // Qt would draw a busy bar for the range 0..0.
  void ShowProgress(int maximum, int position) override {
    setRange(0, std::max(maximum, 1));
    setValue(position);
  }
  using ProgressBarView::ShowProgress;
};

}  // namespace

QWidget* NewProgressBarWidget(QWidget* parent) {
  return new ProgressBarWidget(parent);
}

}  // namespace gui::qt
