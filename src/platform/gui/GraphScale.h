#pragma once
// The axes of a graph: the reply-time scale, the span of time shown and the
// round times of day where the time axis has its labels.

#include <vector>

#include "text/Text.h"

namespace gui {

constexpr long long kDayMs = 86'400'000;

// "HH:MM:SS" of a time in milliseconds counted from a midnight.
Text TimeOfDayText(long long time);

// The ms axis runs from 0 to top in steps of 1, 2 or 5 times a power of ten:
// the smallest step that covers the largest reply in at most six steps. The
// axis reaches 10 ms at least, so that fast replies lie low.
struct MsScale {
  int top;
  int step;
  bool operator==(const MsScale&) const = default;
};
MsScale MsScaleFor(int largestReplyMs);

// The time shown: the earliest to the latest sample, or, when they lie
// closer than kShortestSpanMs, that span ending at the latest one, so that
// new samples come in at the right.
constexpr long long kShortestSpanMs = 10'000;
struct TimeSpan {
  long long first;
  long long last;
  bool operator==(const TimeSpan&) const = default;
};
TimeSpan TimeSpanFor(long long earliest, long long latest);

// The time between two labels of the time axis: the shortest of 1, 2, 5, 10,
// 15 and 30 seconds, 1, 2, 5, 10, 15 and 30 minutes, 1, 2, 3, 6 and 12 hours
// and whole days that puts them at least minPixels apart when the span takes
// `pixels`.
long long TimeTickStep(const TimeSpan& span, int pixels, int minPixels);
// The multiples of step within the span: round times of day.
std::vector<long long> TimeTicks(const TimeSpan& span, long long step);

}  // namespace gui
