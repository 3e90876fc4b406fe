/*
 * Works out the graph's axes: the millisecond scale from the largest reply, the time span from the
 * earliest and latest sample, and the spacing and positions of the time labels. PlanGraph calls
 * MsScaleFor, then TimeSpanFor, then TimeTickStep with the plot width, and TimeTicks with that
 * step. The ticks are multiples of the step counted from time zero, so they fall on round times of
 * day.
 */
#include "platform/gui/GraphScale.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace gui {
namespace {

constexpr int kMostSteps = 6;
constexpr int kLowestTop = 10;

// Rounds down to a multiple of step, also below zero.
long long FloorTo(long long value, long long step) {
  // Division truncates toward zero, so a negative value needs one step less: FloorTo(-7, 5) gives
  // q = -1, and -5 > -7, so the result is -2 * 5 = -10.
  const long long q = value / step;
  return (q * step > value ? q - 1 : q) * step;
}

}  // namespace

Text TimeOfDayText(long long time) {
  // The double modulo wraps negative times into the day: -1000 gives 86'399'000 ms, which is 86399
  // s and reads "23:59:59".
  const long long ofDay = ((time % kDayMs) + kDayMs) % kDayMs / 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", ofDay / 3600, ofDay / 60 % 60,
                ofDay % 60);
  return text;
}

MsScale MsScaleFor(int largestReplyMs) {
  const long long largest = std::max(largestReplyMs, kLowestTop);
  // Example: largest 37 needs 37 steps of 1, 19 of 2 and 8 of 5, but 4 of 10, so the scale is top
  // 40, step 10. A largest of 7 is raised to 10 and gets top 10, step 2.
  for (long long power = 1;; power *= 10) {
    for (long long factor : {1, 2, 5}) {
      const long long step = factor * power;
      const long long steps = (largest + step - 1) / step;
      if (steps <= kMostSteps) return {static_cast<int>(steps * step), static_cast<int>(step)};
    }
  }
}

TimeSpan TimeSpanFor(long long earliest, long long latest) {
  if (latest < earliest) std::swap(earliest, latest);
  // Example: earliest = latest = 50'000 gives first = 40'000, so one sample still spans
  // kShortestSpanMs.
  return {std::min(earliest, latest - kShortestSpanMs), latest};
}

long long TimeTickStep(const TimeSpan& span, int pixels, int minPixels) {
  constexpr long long s = 1000, m = 60 * s, h = 60 * m;
  constexpr std::array<long long, 17> kSteps{1 * s, 2 * s, 5 * s, 10 * s, 15 * s, 30 * s,
                                             1 * m, 2 * m, 5 * m, 10 * m, 15 * m, 30 * m,
                                             1 * h, 2 * h, 3 * h, 6 * h,  12 * h};
  // The span counts as at least 1 ms to avoid dividing by zero. Example: 10'000 ms over 500 pixels
  // is 0.05 px/ms, and with minPixels 100 a 1 s step gets 50 px but 2 s gets 100, so the step is
  // 2000.
  const double length = static_cast<double>(std::max(span.last - span.first, 1LL));
  const double perMs = std::max(pixels, 1) / length;
  for (long long step : kSteps)
    if (step * perMs >= minPixels) return step;
  // Beyond twelve hours the step doubles whole days until the labels are far enough apart.
  long long days = 1;
  while (days * kDayMs * perMs < minPixels) days *= 2;
  return days * kDayMs;
}

std::vector<long long> TimeTicks(const TimeSpan& span, long long step) {
  std::vector<long long> ticks;
  if (step <= 0) return ticks;
  // The first candidate is the multiple at or below span.first, and any candidate below the span
  // is skipped.
  for (long long t = FloorTo(span.first, step); t <= span.last; t += step)
    if (t >= span.first) ticks.push_back(t);
  return ticks;
}

}  // namespace gui
