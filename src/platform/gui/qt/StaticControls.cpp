// Controls that only show something: the transparent label, the picture box
// and the shape (a flat rule).
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "platform/gui/LabelFit.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/Pictures.h"

namespace gui::qt {
namespace {

// Transparent: the window shows through. The label keeps the size its
// table gives it; a text too wide for it is drawn condensed (LabelFit.h).
class LabelWidget : public QLabel, public ControlWidget {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent), naturalFont_(font()) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  void SetTextValue(const Text& text) override {
    setText(ToQString(text));
    Fit();
  }
  Text TextValue() const override { return ToText(text()); }
  void Placed(int width, int /*height*/) override {
    tableWidth_ = width;
    Fit();
  }

 private:
  void Fit() {
    QFont condensed = naturalFont_;
    const int spacing = detail::CondensedSpacing(tableWidth_, [&](int pixels) {
      condensed.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
      return QFontMetrics(condensed).size(0, text()).width();  // the longest line
    });
    condensed.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    setFont(spacing < 0 ? condensed : naturalFont_);
  }

  QFont naturalFont_;
  int tableWidth_ = 0;
};

class PictureBoxWidget : public QLabel, public ControlWidget {
 public:
  explicit PictureBoxWidget(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }
  void SetTextValue(const Text& name) override { SetPicture(name); }
  Text TextValue() const override { return name_; }

  void SetPicture(const Text& name) {
    icon_ = Picture(name);
    name_ = icon_.isNull() ? Text() : name;
    Draw();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Draw();
  }

 private:
  // The largest square that fits, taken from the closest size of the icon.
  void Draw() {
    if (icon_.isNull()) {
      clear();
      return;
    }
    const int side = std::min(width(), height());
    setPixmap(icon_.pixmap(QSize(side, side), devicePixelRatio()));
  }

  QIcon icon_;
  Text name_;
};

class ShapeWidget : public QFrame, public ControlWidget {
 public:
  explicit ShapeWidget(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
  }
  void Placed(int width, int height) override {
    setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
  }
};

}  // namespace

QWidget* NewLabelWidget(QWidget* parent) {
  return new LabelWidget(parent);
}
QWidget* NewPictureBoxWidget(QWidget* parent) {
  return new PictureBoxWidget(parent);
}
QWidget* NewShapeWidget(QWidget* parent) {
  return new ShapeWidget(parent);
}

}  // namespace gui::qt
