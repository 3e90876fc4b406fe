// The graph's rules that every toolkit draws by: the scales of its axes,
// the samples it keeps, and the plan that reduces samples to pixel columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/gui/GraphPlan.h"
#include "platform/gui/GraphScale.h"
#include "platform/gui/GraphSeries.h"

namespace gui {
namespace {

// Checks the pure calculations behind the latency graph, where a reply of -1 marks a lost sample.
// These are the millisecond scale chosen for the largest reply, time-of-day text, the span and
// label step of the time axis, and the bounded sample store. It also checks PlanGraph, which turns
// samples and control metrics into a plot box, lines, level and time lines, labels and lost-sample
// columns. The scale tests compare exact answers from tables. The plan tests build a minute of
// samples with Minute and check shapes and limits rather than exact pixels.
TEST(GraphScale, MsAxisTakesTheSmallestRoundStepThatCoversTheLargestReplyInSixSteps) {
  struct Case {
    int largest;
    MsScale scale;
  };
  // A scale is a round maximum and a step, with at most six steps. 1001 needs steps of 200, since
  // six of them reach 1200. 13 goes to 15 in steps of 5, and 4001 to 5000 in steps of 1000.
  // Anything up to 10, negatives included, keeps the floor of 10 in steps of 2.
  for (const Case& c : std::vector<Case>{{-1, {10, 2}},
                                         {0, {10, 2}},
                                         {10, {10, 2}},
                                         {11, {12, 2}},
                                         {13, {15, 5}},
                                         {31, {40, 10}},
                                         {95, {100, 20}},
                                         {1000, {1000, 200}},
                                         {1001, {1200, 200}},
                                         {4000, {4000, 1000}},
                                         {4001, {5000, 1000}},
                                         {2'000'000'000, {2'000'000'000, 500'000'000}}})
    EXPECT_EQ(MsScaleFor(c.largest), c.scale) << c.largest;
}

TEST(GraphScale, TimeOfDayIsTheTimeSinceTheLastMidnight) {
  EXPECT_EQ(TimeOfDayText(0), "00:00:00");
  // 45'296'999 ms is 12 h, 34 min and 56.999 s, and the fraction is cut, not rounded.
  EXPECT_EQ(TimeOfDayText(45'296'999), "12:34:56");
  EXPECT_EQ(TimeOfDayText(kDayMs - 1), "23:59:59");
  EXPECT_EQ(TimeOfDayText(kDayMs + 1'000), "00:00:01") << "past midnight";
  // Times wrap to one day in both directions.
  EXPECT_EQ(TimeOfDayText(-1'000), "23:59:59") << "before the midnight counted from";
}

TEST(GraphScale, TimeSpanIsTenSecondsAtLeastEndingAtTheNewestSample) {
  // The span ends at the newer time and reaches back at least 10 s, so 0..3 s becomes -7..3 s. A
  // span of 60 s is kept as it is.
  EXPECT_EQ(TimeSpanFor(5'000, 5'000), (TimeSpan{-5'000, 5'000}));
  EXPECT_EQ(TimeSpanFor(0, 3'000), (TimeSpan{-7'000, 3'000}));
  EXPECT_EQ(TimeSpanFor(0, 60'000), (TimeSpan{0, 60'000}));
  EXPECT_EQ(TimeSpanFor(60'000, 0), (TimeSpan{0, 60'000})) << "either order";
}

TEST(GraphScale, TimeLabelsStandAtRoundTimesFarEnoughApart) {
  struct Case {
    TimeSpan span;
    int pixels;
    long long step;
  };
  const long long s = 1000, m = 60 * s, h = 60 * m;
  // The step is a round time whose ticks stand at least 80 pixels apart. For 10 s over 800 px a
  // second is 80 px, so 1 s; over 500 px a second is only 50 px, so 2 s.
  for (const Case& c : std::vector<Case>{{{0, 10 * s}, 800, 1 * s},
                                         {{0, 10 * s}, 500, 2 * s},
                                         {{0, 60 * s}, 600, 10 * s},
                                         {{0, 60 * s}, 300, 30 * s},
                                         {{0, 1000 * s}, 480, 5 * m},
                                         {{0, 24 * h}, 480, 6 * h},
                                         {{0, 400 * kDayMs}, 480, 128 * kDayMs}})
    EXPECT_EQ(TimeTickStep(c.span, c.pixels, 80), c.step) << c.span.last << " on " << c.pixels;

  // Ticks are the multiples of the step inside the span: 12.3..45 s in steps of 10 s gives 20, 30
  // and 40 s. Negative times work too, and a zero step gives none.
  EXPECT_EQ(TimeTicks({12'300, 45'000}, 10 * s), (std::vector<long long>{20'000, 30'000, 40'000}));
  EXPECT_EQ(TimeTicks({-25 * s, 5 * s}, 10 * s), (std::vector<long long>{-20'000, -10'000, 0}));
  EXPECT_EQ(TimeTicks({0, 0}, 0), std::vector<long long>{});
}

TEST(GraphSeries, KeepsTheNewestSamplesUpToItsCapacity) {
  GraphSeries series;
  EXPECT_EQ(series.Capacity(), 1000);
  std::vector<GraphSample> many;
  for (int i = 0; i < 1500; ++i) many.push_back({i, i});
  // Of 1500 samples only the newest 1000, times 500..1499, are kept.
  series.Set(many);
  EXPECT_EQ(series.Count(), 1000);
  EXPECT_EQ(series.Samples().front().time, 500);
  // Shrinking the capacity drops the oldest samples, leaving 1497..1499.
  series.SetCapacity(3);
  EXPECT_EQ(series.Samples().front().time, 1497);
  // Adding two samples pushes out the two oldest, leaving 1499, 2000 and 2001.
  series.Add({{2000, 1}, {2001, -1}});
  EXPECT_EQ(series.Samples().front().time, 1499);
  EXPECT_EQ(series.Samples().back().replyMs, -1);
  series.Add(many);  // a batch larger than the capacity
  // Only the newest three of the batch stay, 1497..1499.
  EXPECT_EQ(series.Samples().front().time, 1497);
  series.SetCapacity(-5);
  // A capacity below 1 is stored as 1.
  EXPECT_EQ(series.Capacity(), 1);
  EXPECT_EQ(series.Count(), 1);
}

constexpr GraphMetrics kMetrics{400, 200, 14, 7};

// Builds count samples spread evenly over one minute from 43'200'000 ms, which TimeOfDayText shows
// as 12:00:00. Replies cycle through 1..50 ms, and every lostEvery-th sample is lost when
// lostEvery is positive. std::max keeps a single sample from dividing by zero. Minute(61) gives
// one sample per second.
std::deque<GraphSample> Minute(int count, int lostEvery = 0) {
  std::deque<GraphSample> samples;
  for (int i = 0; i < count; ++i) {
    const bool lost = lostEvery > 0 && i % lostEvery == lostEvery - 1;
    samples.push_back({43'200'000 + i * 60'000LL / std::max(count - 1, 1), lost ? -1 : 1 + i % 50});
  }
  return samples;
}

bool Inside(const GraphBox& box, const GraphPoint& point) {
  // The box is half-open: right and bottom lie outside it.
  return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
}

TEST(GraphPlan, AxesAndLabelsFitTheControl) {
  // Replies of 1..50 ms give an axis of 50 in steps of 10.
  const GraphPlan plan = PlanGraph(Minute(61), kMetrics);
  EXPECT_GT(plan.plot.left, 0);
  EXPECT_LT(plan.plot.right, kMetrics.width);
  EXPECT_GT(plan.plot.bottom, plan.plot.top + 100);
  // 0..50 ms in steps of 10: five lines above the base; the unit first.
  EXPECT_EQ(plan.levelLines.size(), 5u);
  ASSERT_GE(plan.labels.size(), 7u);
  EXPECT_EQ(plan.labels[0].text, "ms");
  EXPECT_EQ(plan.labels[1].text, "0");
  // After the unit, the axis values follow in order, 0 at index 1 and 50 at index 6.
  EXPECT_EQ(plan.labels[6].text, "50");
  // Time labels at round times of day, inside the control.
  std::vector<Text> times;
  for (const GraphLabel& label : plan.labels) {
    // Only the time labels are centred; the axis labels are skipped here.
    if (label.align != Align::Center) continue;
    times.push_back(label.text);
    // A label may overhang either side of the control by less than one digit width.
    EXPECT_GE(label.box.left + kMetrics.digitWidth, 0);
    EXPECT_LE(label.box.right - kMetrics.digitWidth, kMetrics.width);
  }
  EXPECT_EQ(times, (std::vector<Text>{"12:00:00", "12:00:15", "12:00:30", "12:00:45", "12:01:00"}));
  EXPECT_EQ(plan.timeLines.size(), times.size());

  // With no samples nothing is drawn from data, but the axis floor of 10 ms still gives its level
  // lines.
  const GraphPlan empty = PlanGraph({}, kMetrics);
  EXPECT_TRUE(empty.lines.empty() && empty.lostColumns.empty() && empty.timeLines.empty());
  EXPECT_EQ(empty.levelLines.size(), 5u) << "the axis of 10 ms";
  const GraphPlan tiny = PlanGraph(Minute(61), {30, 20, 14, 7});
  // A control of 30 by 20 leaves no room, so the plan is empty.
  EXPECT_TRUE(tiny.lines.empty() && tiny.labels.empty()) << "no room: nothing drawn";
}

TEST(GraphPlan, LinesBreakAtLostSamplesWhichMarkTheirColumn) {
  std::deque<GraphSample> samples = Minute(61);
  // Two neighbouring lost samples make one gap and mark two columns.
  samples[20].replyMs = -1;
  samples[21].replyMs = -1;
  const GraphPlan plan = PlanGraph(samples, kMetrics);
  ASSERT_EQ(plan.lines.size(), 2u);
  ASSERT_EQ(plan.lostColumns.size(), 2u);
  EXPECT_LT(plan.lines[0].back().x, plan.lostColumns.front());
  EXPECT_GT(plan.lines[1].front().x, plan.lostColumns.back());
  for (const auto& line : plan.lines)
    for (const GraphPoint& point : line) EXPECT_TRUE(Inside(plan.plot, point));
  // The first sample at the left edge, the newest at the right, and the
  // largest reply at the top of the axis.
  EXPECT_EQ(plan.lines[0].front().x, plan.plot.left);
  // right is outside the box, so the newest sample sits on the last column inside it, right - 1.
  EXPECT_EQ(plan.lines[1].back().x, plan.plot.right - 1);
  int top = plan.plot.bottom;
  for (const auto& line : plan.lines)
    for (const GraphPoint& point : line) top = std::min(top, point.y);
  // The largest reply in Minute(61) is 50, at i = 49, which is the axis maximum.
  EXPECT_EQ(top, plan.plot.top) << "a reply of 50 ms on an axis of 50";
}

TEST(GraphPlan, ManySamplesCostTheWidthAndKeepExtremesAndLostMarks) {
  std::deque<GraphSample> samples = Minute(100'000, 0);
  samples[50'001].replyMs = 1000;  // one spike
  samples[70'001].replyMs = -1;    // one lost sample
  const GraphPlan plan = PlanGraph(samples, kMetrics);
  size_t points = 0;
  int top = plan.plot.bottom;
  for (const auto& line : plan.lines) {
    points += line.size();
    for (const GraphPoint& point : line) top = std::min(top, point.y);
    // A column gives its first and last reply and its extremes at most.
    for (size_t i = 4; i < line.size(); ++i) EXPECT_LT(line[i - 4].x, line[i].x);
  }
  const int width = plan.plot.right - plan.plot.left;
  // At most four points per pixel column, however many samples there are.
  EXPECT_LE(points, static_cast<size_t>(4 * width));
  EXPECT_EQ(top, plan.plot.top) << "the spike reaches the top";
  EXPECT_EQ(plan.lostColumns.size(), 1u);
  // One lost sample splits the line in two and marks one column.
  EXPECT_EQ(plan.lines.size(), 2u);

  // Samples out of time order mark each column once.
  std::deque<GraphSample> unordered{{5'000, -1}, {0, 3}, {5'000, -1}, {10'000, 2}, {0, -1}};
  const GraphPlan mixed = PlanGraph(unordered, kMetrics);
  EXPECT_EQ(mixed.lostColumns.size(), 2u);
  EXPECT_TRUE(std::is_sorted(mixed.lostColumns.begin(), mixed.lostColumns.end()));
}

}  // namespace
}  // namespace gui
