// The slider: a trackbar whose stored values the layer keeps (ControlViews.h).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSlider>
#include <algorithm>

#include "platform/gui/ControlViews.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/KeyCodes.h"

namespace gui {
namespace qt {
namespace {

class SliderWidget : public QSlider, public ControlWidget, public detail::SliderView {
 public:
  explicit SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
    SetRange(0, 100);
    // Every scroll notification raises the event, also one that leaves the
    // thumb where it is (Home with the thumb at the minimum, a click on the
    // thumb); only the end of a scroll raises none. An action comes before
    // the value follows it, so the thumb's place is sliderPosition().
    QObject::connect(this, &QAbstractSlider::actionTriggered, this,
                     [this](int) { Scrolled(sliderPosition()); });
    QObject::connect(this, &QAbstractSlider::sliderPressed, this,
                     [this] { Scrolled(sliderPosition()); });
    QObject::connect(this, &QAbstractSlider::sliderReleased, this,
                     [this] { Scrolled(sliderPosition()); });
  }

  void Scrolled(int thumb) {
    if (programMoves_ > 0) return;
    StoreThumb(thumb);
    Raise(core, &ControlCore::onEvent);
  }

  // A key as the user presses it: press and release.
  void Press(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
  }

 protected:
  void ShowRange(int minimum, int maximum) override {
    ++programMoves_;
    setRange(minimum, maximum);
    --programMoves_;
  }

  void ShowThumb(int place) override {
    ++programMoves_;
    setValue(place);
    --programMoves_;
  }

 private:
  int programMoves_ = 0;
};

}  // namespace

QWidget* NewSliderWidget(QWidget* parent) {
  return new SliderWidget(parent);
}

}  // namespace qt

using qt::SliderWidget;
using qt::WithWidget;

void Slider::SetSteps(int pageStep, int lineStep) {
  WithWidget<SliderWidget>(core_, [&](SliderWidget& s) {
    s.setPageStep(pageStep);
    s.setSingleStep(lineStep);
  });
}

int Slider::PageStep() const {
  return WithWidget<SliderWidget>(core_, 0, [](SliderWidget& s) { return s.pageStep(); });
}

int Slider::LineStep() const {
  return WithWidget<SliderWidget>(core_, 0, [](SliderWidget& s) { return s.singleStep(); });
}

int Slider::ThumbPosition() const {
  return WithWidget<SliderWidget>(core_, 0, [](SliderWidget& s) { return s.value(); });
}

// The thumb goes where the user can put it: inside the range. A drag takes
// it there (one scroll notification) and lets it go (another one).
void Slider::UserMoveThumb(int value) {
  WithWidget<SliderWidget>(core_, [&](SliderWidget& s) {
    s.setSliderDown(true);
    s.setSliderPosition(std::clamp(value, s.minimum(), s.maximum()));
    s.setSliderDown(false);
  });
}

void Slider::UserClickThumb() {
  WithWidget<SliderWidget>(core_, [](SliderWidget& s) {
    s.setSliderDown(true);
    s.setSliderDown(false);
  });
}

void Slider::UserPressKey(int keyCode) {
  WithWidget<SliderWidget>(core_, [&](SliderWidget& s) { s.Press(qt::QtKeyOf(keyCode)); });
}

}  // namespace gui
