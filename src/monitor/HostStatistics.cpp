#include "monitor/HostStatistics.h"

#include <algorithm>

void HostStatistics::Record(const PingReply& reply, const os::LocalDateTime& when) {
  ++sent;
  if (reply.replied == 0) {
    ++lost;
    if (currentFailures == 0) failingSince = when;
    ++currentFailures;
    longestFailures = std::max(longestFailures, currentFailures);
    lastFailureAt = when;
    return;
  }
  ++replies;
  currentFailures = 0;
  failingSince.reset();
  lastReplyAt = when;
  lastReplyMs = ReplyTimeMs(reply.timeText);
  if (lastReplyMs) {
    ++timedReplies;
    timeSumMs += *lastReplyMs;
  }
}

double HostStatistics::LossPercent() const {
  return sent > 0 ? 100.0 * static_cast<double>(lost) / static_cast<double>(sent) : 0.0;
}

std::optional<double> HostStatistics::AverageMs() const {
  if (timedReplies == 0) return std::nullopt;
  return timeSumMs / static_cast<double>(timedReplies);
}

std::optional<double> ReplyTimeMs(const Text& timeText) {
  // A reply line shows whole milliseconds; a text that is no such number
  // (an empty one, or one a changed console layout left) shows no time,
  // rather than a time of 0 that would pull the average down.
  const Text digits = TrimBlanks(timeText);
  if (digits.empty() || digits.find_first_not_of("0123456789") != Text::npos) return std::nullopt;
  return TextToNumber(digits);
}
