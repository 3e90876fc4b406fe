#include <gtest/gtest.h>

#include "monitor/HostHistory.h"
#include "monitor/ScriptedProbe.h"

namespace {

// Moments one second and a few milliseconds apart, across a leap day and
// the turn of a year.
os::LocalDateTime Moment(int i) {
  const os::LocalDateTime starts[] = {{2024, 2, 28, 23, 59, 0, 0}, {2023, 12, 31, 23, 59, 30, 0}};
  os::LocalDateTime t = starts[i % 2];
  int seconds = t.second + i;
  t.second = seconds % 60;
  t.minute += seconds / 60;
  t.hour += t.minute / 60;
  t.minute %= 60;
  if (t.hour == 24) {
    t.hour = 0;
    if (t.month == 2) {
      t.day = 29;
    } else {
      t = {2024, 1, 1, 0, t.minute, t.second, 0};
    }
  }
  t.millisecond = (i * 37) % 1000;
  return t;
}

struct Ping {
  Text target;
  PingReply reply;
};

// Every shape a ping can take: the common ones that pack, and those whose
// texts must be kept aside to come back exactly.
const std::vector<Ping>& Pings() {
  static const std::vector<Ping> pings = {
      {"nas01", Reply("6")},
      {"nas01", Reply("1200", "192.0.2.16")},
      {"192.0.2.1", {"1", "128", "192.0.2.1", 1, "字节=32 时间<1ms TTL=128"}},
      {"nas01", NoReply("请求超时")},
      {"192.0.2.99", NoReply("无法访问目标")},
      {"nas02", NoReply("找不到主机")},
      {"", NoReply("未知错误")},
      // Aside: no time in the line, an empty line, a time too long for the
      // packed field, another byte count, a TTL beyond a byte.
      {"nas01", {"", "64", "192.0.2.15", 1, "字节=32 时间=6毫秒 TTL=64"}},
      {"nas01", {"", "", "nas01", 1, ""}},
      {"nas01", Reply("70000")},
      {"nas01", {"6", "64", "192.0.2.15", 1, "字节=64 时间=6ms TTL=64"}},
      {"nas01", {"6", "300", "192.0.2.15", 1, "字节=32 时间=6ms TTL=300"}},
      {"nas01", {"06", "64", "192.0.2.15", 1, "字节=32 时间=06ms TTL=64"}},
      {"nas01", NoReply("请求超时。")},
  };
  return pings;
}

PingRecord Expected(std::uint64_t sequence, int i, const Ping& ping) {
  const PingReply& r = ping.reply;
  const std::optional<int> ms =
      r.replied && !r.timeText.empty() && r.timeText.size() <= 5 && r.timeText[0] != '0'
          ? std::optional(std::stoi(r.timeText))
          : std::nullopt;
  HistorySample sample{sequence, Moment(i), r.replied == 1, ms && *ms < 65535 ? *ms : -1};
  return {sample, ping.target, r.address, r.resultText, r.timeText};
}

TEST(HostHistory, KeepsTheLast1000PingsInOrderAndGivesTheirTextsBack) {
  HostHistory history;
  EXPECT_EQ(history.LastSequence(), 0u);
  EXPECT_TRUE(history.SamplesAfter(0).empty());
  const int total = 2345;
  std::vector<PingRecord> expected;
  for (int i = 0; i < total; ++i) {
    const Ping& ping = Pings()[i % Pings().size()];
    history.Add(Moment(i), ping.target, ping.reply);
    expected.push_back(Expected(i + 1, i, ping));
    if (i == 20) {
      // Before the ring is full: everything from the first ping.
      std::vector<PingRecord> early = history.RecordsAfter(0);
      ASSERT_EQ(early.size(), 21u);
      for (size_t k = 0; k < early.size(); ++k) EXPECT_EQ(early[k], expected[k]) << k;
    }
  }
  EXPECT_EQ(history.Size(), 1000);
  EXPECT_EQ(history.FirstSequence(), total - 999u);
  EXPECT_EQ(history.LastSequence(), static_cast<std::uint64_t>(total));

  std::vector<PingRecord> records = history.RecordsAfter(0);
  ASSERT_EQ(records.size(), 1000u);
  for (size_t k = 0; k < records.size(); ++k) {
    ASSERT_EQ(records[k], expected[total - 1000 + k]) << "sequence " << k + total - 999;
  }

  // What is new since N: only the pings after it, or all kept after a gap.
  std::vector<HistorySample> recent = history.SamplesAfter(total - 3);
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent[0], expected[total - 3].sample);
  EXPECT_EQ(recent[2], expected[total - 1].sample);
  EXPECT_TRUE(history.SamplesAfter(total).empty());
  EXPECT_EQ(history.SamplesAfter(10).front().sequence, total - 999u);
}

TEST(HostHistory, AHostSeenAtManyAddressesKeepsThemAll) {
  HostHistory history;
  for (int i = 0; i < 300; ++i) {
    history.Add(Moment(i), "pool",
                Reply("5", "10.0." + IntegerToText(i / 256) + "." + IntegerToText(i % 256)));
  }
  std::vector<PingRecord> records = history.RecordsAfter(0);
  ASSERT_EQ(records.size(), 300u);
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(records[i].address, "10.0." + IntegerToText(i / 256) + "." + IntegerToText(i % 256));
    EXPECT_EQ(records[i].resultText, "字节=32 时间=5ms TTL=64");
  }
}

TEST(HostHistory, AFullRingOfCommonPingsTakesTenBytesAPing) {
  HostHistory history;
  for (int i = 0; i < 5000; ++i) history.Add(Moment(i), "nas01", Reply(IntegerToText(i % 40)));
  EXPECT_LE(history.BytesUsed(), 10 * 1000 + sizeof(HostHistory) + 200);
}

}  // namespace
