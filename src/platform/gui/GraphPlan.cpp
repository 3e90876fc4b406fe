#include "platform/gui/GraphPlan.h"

#include <algorithm>

#include "platform/gui/GraphScale.h"

namespace gui {
namespace {

constexpr int kGap = 4;
constexpr int kTimeLabelDigits = 8;  // "HH:MM:SS", the colons a little narrower

// The replies of one pixel column: the first and the last, and the extremes.
struct Column {
  int x = 0;
  int first = 0, last = 0, low = 0, high = 0;
};

// Builds the lines column by column, starting a new line after a lost sample.
class LineBuilder {
 public:
  explicit LineBuilder(std::vector<std::vector<GraphPoint>>& lines) : lines_(lines) {}

  void Reply(int x, int y) {
    if (open_ && column_.x == x) {
      column_.last = y;
      column_.low = std::min(column_.low, y);
      column_.high = std::max(column_.high, y);
      return;
    }
    FlushColumn();
    column_ = {x, y, y, y, y};
    open_ = true;
  }

  void Break() {
    FlushColumn();
    if (!line_.empty()) lines_.push_back(std::move(line_));
    line_.clear();
  }

 private:
  // A column becomes up to four points on one x: its first reply, its
  // extremes and its last reply, so the line runs through all of them.
  void FlushColumn() {
    if (!open_) return;
    open_ = false;
    for (int y : {column_.first, column_.low, column_.high, column_.last}) {
      const GraphPoint point{column_.x, y};
      if (line_.empty() || !(line_.back() == point)) line_.push_back(point);
    }
  }

  std::vector<std::vector<GraphPoint>>& lines_;
  std::vector<GraphPoint> line_;
  Column column_;
  bool open_ = false;
};

int Digits(int value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

GraphPlan PlanGraph(const std::deque<GraphSample>& samples, const GraphMetrics& metrics) {
  int largest = 0;
  long long earliest = 0, latest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const GraphSample& s = samples[i];
    if (s.replyMs > largest) largest = s.replyMs;
    earliest = i == 0 ? s.time : std::min(earliest, s.time);
    latest = i == 0 ? s.time : std::max(latest, s.time);
  }
  const MsScale scale = MsScaleFor(largest);

  // Room for the ms labels and the unit at the left and top, the time labels
  // below, and half a time label at either side.
  const int th = metrics.textHeight;
  const int timeLabelWidth = kTimeLabelDigits * metrics.digitWidth;
  const int msLabelWidth = std::max(Digits(scale.top), 2) * metrics.digitWidth;
  GraphPlan plan;
  plan.plot = {std::max(msLabelWidth + 2 * kGap, timeLabelWidth / 2 + kGap), th + th / 2 + kGap,
               metrics.width - timeLabelWidth / 2 - kGap, metrics.height - th - 2 * kGap};
  const GraphBox& plot = plan.plot;
  const int plotWidth = plot.right - plot.left;
  const int plotHeight = plot.bottom - plot.top;
  if (plotWidth < 2 || plotHeight < 2) return plan;

  auto yOf = [&](int ms) {
    return plot.bottom - 1 -
           static_cast<int>(static_cast<long long>(ms) * (plotHeight - 1) / scale.top);
  };
  // The ms labels stand right-aligned beside the axis.
  const int labelRight = plot.left - kGap;
  plan.labels.push_back({{0, 0, labelRight, th}, "ms", Align::Right});
  for (int level = 0; level <= scale.top; level += scale.step) {
    const int y = yOf(level);
    if (level > 0) plan.levelLines.push_back(y);
    plan.labels.push_back(
        {{0, y - th / 2, labelRight, y - th / 2 + th}, IntegerToText(level), Align::Right});
  }
  if (samples.empty()) return plan;

  const TimeSpan span = TimeSpanFor(earliest, latest);
  const double pixelsPerMs =
      static_cast<double>(plotWidth - 1) / static_cast<double>(span.last - span.first);
  auto xOf = [&](long long time) {
    return plot.left + static_cast<int>(static_cast<double>(time - span.first) * pixelsPerMs + 0.5);
  };
  const long long step = TimeTickStep(span, plotWidth - 1, timeLabelWidth + 2 * metrics.digitWidth);
  for (long long tick : TimeTicks(span, step)) {
    const int x = xOf(tick);
    plan.timeLines.push_back(x);
    plan.labels.push_back({{x - timeLabelWidth / 2 - metrics.digitWidth, plot.bottom + kGap,
                            x + timeLabelWidth / 2 + metrics.digitWidth, plot.bottom + kGap + th},
                           TimeOfDayText(tick),
                           Align::Center});
  }

  LineBuilder lines(plan.lines);
  for (const GraphSample& s : samples) {
    const int x = xOf(s.time);
    if (s.replyMs < 0) {
      if (plan.lostColumns.empty() || plan.lostColumns.back() != x) plan.lostColumns.push_back(x);
      lines.Break();
    } else {
      lines.Reply(x, yOf(s.replyMs));
    }
  }
  lines.Break();
  // Samples out of time order may mark a column twice.
  std::sort(plan.lostColumns.begin(), plan.lostColumns.end());
  plan.lostColumns.erase(std::unique(plan.lostColumns.begin(), plan.lostColumns.end()),
                         plan.lostColumns.end());
  return plan;
}

}  // namespace gui
