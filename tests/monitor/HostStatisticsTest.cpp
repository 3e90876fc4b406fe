#include <gtest/gtest.h>

#include "monitor/HostStatistics.h"
#include "monitor/ScriptedProbe.h"

namespace {

os::LocalDateTime At(int hour, int minute, int second) {
  return {2024, 5, 3, hour, minute, second, 0};
}

TEST(HostStatistics, CountsRunsAndMomentsFollowThePings) {
  HostStatistics s;
  EXPECT_EQ(s.LossPercent(), 0.0);
  EXPECT_FALSE(s.AverageMs());

  s.Record(NoReply("请求超时"), At(10, 0, 0));
  s.Record(NoReply("找不到主机"), At(10, 0, 1));
  EXPECT_EQ(s.currentFailures, 2);
  EXPECT_EQ(s.failingSince, At(10, 0, 0));
  EXPECT_EQ(s.lastFailureAt, At(10, 0, 1));
  EXPECT_FALSE(s.lastReplyAt);

  s.Record(Reply("8"), At(10, 0, 2));
  // A reply without a time counts as a reply, not in the average.
  s.Record(PingReply{"", "64", "192.0.2.15", 1, "字节=32 时间=6毫秒 TTL=64"}, At(10, 0, 3));
  EXPECT_EQ(s.currentFailures, 0);
  EXPECT_EQ(s.longestFailures, 2);
  EXPECT_FALSE(s.failingSince);
  EXPECT_FALSE(s.lastReplyMs);
  EXPECT_EQ(s.lastReplyAt, At(10, 0, 3));

  s.Record(NoReply("未知错误"), At(10, 0, 4));
  s.Record(Reply("2"), At(10, 0, 5));
  EXPECT_EQ(s.sent, 6);
  EXPECT_EQ(s.replies, 3);
  EXPECT_EQ(s.lost, 3);
  EXPECT_DOUBLE_EQ(s.LossPercent(), 50.0);
  EXPECT_EQ(s.AverageMs(), 5.0);
  EXPECT_EQ(s.lastReplyMs, 2.0);
  EXPECT_EQ(s.longestFailures, 2);
  EXPECT_EQ(s.lastFailureAt, At(10, 0, 4));
}

TEST(HostStatistics, OnlyAWholeNumberIsAReplyTime) {
  const struct {
    Text timeText;
    std::optional<double> ms;
  } cases[] = {{"6", 6},
               {"1200", 1200},
               {"0", 0},
               {" 7 ", 7},
               {"", std::nullopt},
               {"6.5", std::nullopt},
               {"abc", std::nullopt},
               {"-3", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ReplyTimeMs(c.timeText), c.ms) << c.timeText;
}

}  // namespace
