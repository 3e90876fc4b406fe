// The graph: the samples drawn by the plan that every toolkit shares
// (GraphPlan.h), painted with QPainter.
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <QWidget>

#include "platform/gui/ControlViews.h"
#include "platform/gui/GraphPlan.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"

namespace gui::qt {
namespace {

// Replies are drawn two pixels high as two one-pixel lines: Qt strokes a
// wider pen as a path, several times slower for a line of many points.
constexpr int kLineWidth = 2;

// Platform colour 0x00BBGGRR.
QColor QtColor(Color color) {
  // The low byte is red: 0x00336699 gives red 153, green 102, blue 51.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QRect RectOf(const GraphBox& box) {
  // GraphBox right and bottom are exclusive, but QRect's two corners are inclusive: a box from 0
  // to 100 becomes a QRect from 0 to 99, 100 pixels wide.
  return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

Qt::Alignment AlignmentOf(Align align) {
  // Any alignment other than Center or Right is drawn left; every label is centred vertically.
  const Qt::Alignment horizontal = align == Align::Center  ? Qt::AlignHCenter
                                   : align == Align::Right ? Qt::AlignRight
                                                           : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

class GraphWidget : public QWidget, public ControlWidget, public detail::GraphView {
 public:
  explicit GraphWidget(QWidget* parent) : QWidget(parent) {
    // The single-shot timer groups many sample changes into one repaint.
    repaint_.setSingleShot(true);
    repaint_.setInterval(kRepaintMs);
    QObject::connect(&repaint_, &QTimer::timeout, this, [this] { update(); });
  }

  void SamplesChanged() override {
    // Calls made while the timer runs are dropped, so there is at most one update per kRepaintMs
    // however often samples arrive.
    if (!repaint_.isActive()) repaint_.start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The plan is rebuilt on every paint from the current size and font, so a resize needs no
    // extra work.
    const GraphPlan plan = PlanGraph(series.Samples(), {width(), height(), metrics.height(),
                                                        metrics.horizontalAdvance(QChar('0'))});
    painter.fillRect(rect(), QtColor(kGraphBackground));
    const QRect plot = RectOf(plan.plot);
    painter.setPen(QtColor(kGraphGridLine));
    for (int y : plan.levelLines) painter.drawLine(plot.left(), y, plot.right(), y);
    for (int x : plan.timeLines) painter.drawLine(x, plot.top(), x, plot.bottom());
    painter.setPen(QtColor(kGraphFrame));
    // The frame is drawn from one pixel above and left of the plot.
    painter.drawRect(plot.adjusted(-1, -1, 0, 0));
    painter.setPen(QtColor(kGraphText));
    for (const GraphLabel& label : plan.labels)
      painter.drawText(RectOf(label.box), AlignmentOf(label.align), ToQString(label.text));

    // The clip is set after the labels, so they may lie outside the plot; reply lines and lost
    // columns are cut at its edges.
    painter.setClipRect(plot);
    painter.setPen(QPen(QtColor(kGraphReply), 1));
    for (const auto& line : plan.lines) {
      QPolygon points;
      for (const GraphPoint& point : line) points << QPoint(point.x, point.y);
      for (int offset = 0; offset < kLineWidth; ++offset) {
        // A line of one sample is drawn as a point, since a polyline needs two points to show.
        if (points.size() == 1)
          painter.drawPoint(points.first());
        else
          painter.drawPolyline(points);
        // The second pass runs one pixel lower, giving the two-pixel line.
        points.translate(0, 1);
      }
    }
    painter.setPen(QPen(QtColor(kGraphLost), 1));
    // Lost columns are drawn last, over the reply lines.
    for (int x : plan.lostColumns) painter.drawLine(x, plot.top(), x, plot.bottom());
  }

 private:
  QTimer repaint_;
};

}  // namespace

QWidget* NewGraphWidget(QWidget* parent) {
  return new GraphWidget(parent);
}

}  // namespace gui::qt
