#pragma once
// What the pings of one host add up to since its row was loaded or added.

#include <optional>

#include "monitor/PingReply.h"
#include "platform/os/Clock.h"

struct HostStatistics {
  long long sent = 0;     // every ping, as the row's 测试(次) counts them
  long long replies = 0;  // replied 1, with or without a reply time
  long long lost = 0;     // replied 0
  // The replies that showed a time, for the average.
  long long timedReplies = 0;
  double timeSumMs = 0;
  // The reply time of the last reply; none when that reply showed no time.
  std::optional<double> lastReplyMs;
  long long currentFailures = 0;  // failures since the last reply
  long long longestFailures = 0;  // the longest such run so far
  std::optional<os::LocalDateTime> lastReplyAt;
  std::optional<os::LocalDateTime> lastFailureAt;
  // The first failure of the current run; none while the host answers.
  std::optional<os::LocalDateTime> failingSince;

  // Adds one ping that ended at `when`.
  void Record(const PingReply& reply, const os::LocalDateTime& when);

  // Lost pings per 100 sent; 0 before the first ping.
  double LossPercent() const;
  // The mean of the reply times shown; none before the first such reply.
  std::optional<double> AverageMs() const;
};

// A reply time as the cells show it: timeText read as a number. None when
// the text is empty or is no number.
std::optional<double> ReplyTimeMs(const Text& timeText);
