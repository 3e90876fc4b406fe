#include <gtest/gtest.h>

#include "platform/os/Clock.h"

namespace {

TEST(Clock, LocalTimeOfDayIsInRange) {
  os::TimeOfDay now = os::LocalTimeOfDay();
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);
}

}  // namespace

namespace {

TEST(Clock, LocalNowIsADateAndTimeOfToday) {
  const os::TimeOfDay before = os::LocalTimeOfDay();
  const os::LocalDateTime now = os::LocalNow();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LE(now.millisecond, 999);
  // The same clock as the time of day (read a moment apart).
  const int apart = (now.hour * 3600 + now.minute * 60 + now.second) -
                    (before.hour * 3600 + before.minute * 60 + before.second);
  EXPECT_TRUE((apart >= 0 && apart <= 2) || apart < -86000) << apart;
}

}  // namespace
