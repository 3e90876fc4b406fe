// The texts the monitor's windows show and the rows of its CSV files.
#include <gtest/gtest.h>

#include "monitor/HostTooltip.h"
#include "monitor/MomentText.h"
#include "monitor/MonitorCsv.h"
#include "monitor/ScriptedProbe.h"

namespace {

const os::LocalDateTime kNow{2024, 5, 3, 10, 5, 0, 0};

os::LocalDateTime Today(int hour, int minute, int second) {
  return {2024, 5, 3, hour, minute, second, 0};
}

// 120 pings, 118 replies averaging 3.2 ms, the last failure at 09:58:41.
HostStatistics Example() {
  HostStatistics s;
  s.sent = 120;
  s.replies = 118;
  s.lost = 2;
  s.timedReplies = 118;
  s.timeSumMs = 3.2 * 118;
  s.lastReplyMs = 2;
  s.longestFailures = 1;
  s.lastReplyAt = Today(10, 2, 3);
  s.lastFailureAt = Today(9, 58, 41);
  return s;
}

HostStatistics Failing() {
  HostStatistics s;
  s.sent = s.lost = s.currentFailures = s.longestFailures = 3;
  s.failingSince = Today(10, 0, 0);
  s.lastFailureAt = Today(10, 0, 2);
  return s;
}

TEST(HostTooltip, SaysWhatTheRowsPingsAddUpTo) {
  HostStatistics example = Example();
  HostStatistics failing = Failing();
  // Failing again after replies without a time, since another day.
  HostStatistics untimed;
  untimed.sent = 4;
  untimed.replies = 2;
  untimed.lost = untimed.currentFailures = untimed.longestFailures = 2;
  untimed.lastReplyAt = {2024, 5, 2, 23, 59, 58, 0};
  untimed.lastFailureAt = Today(0, 0, 1);
  untimed.failingSince = {2023, 12, 31, 23, 59, 59, 0};
  HostStatistics never;

  const struct {
    const char* what;
    const HostStatistics* statistics;
    Text count, minimum, maximum, tooltip;
  } cases[] = {
      {"no record", nullptr, "", "", "", "尚未测试"},
      {"no ping yet", &never, "", "", "", "尚未测试"},
      {"answering", &example, "120", "1", "15",
       "已测试 120 次，收到 118 次回复，丢失 2 次（1.7%）\n"
       "平均 3.2 ms，最小 1 ms，最大 15 ms\n"
       "最近回复 10:02:03，最近失败 09:58:41，连续失败 0 次"},
      // A time-out emptied the minimum cell: no minimum shown either.
      {"minimum emptied", &example, "120", "", "15",
       "已测试 120 次，收到 118 次回复，丢失 2 次（1.7%）\n"
       "平均 3.2 ms，最小 无，最大 15 ms\n"
       "最近回复 10:02:03，最近失败 09:58:41，连续失败 0 次"},
      {"never answered", &failing, "3", "", "",
       "已测试 3 次，收到 0 次回复，丢失 3 次（100.0%）\n"
       "平均 无，最小 无，最大 无\n"
       "最近回复 无，最近失败 10:00:02，连续失败 3 次（自 10:00:00 起）"},
      {"other days", &untimed, "4", "", "",
       "已测试 4 次，收到 2 次回复，丢失 2 次（50.0%）\n"
       "平均 无，最小 无，最大 无\n"
       "最近回复 5月2日 23:59:58，最近失败 00:00:01，连续失败 2 次（自 2023年12月31日 "
       "23:59:59 起）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostTooltipText(c.statistics, c.count, c.minimum, c.maximum, kNow), c.tooltip)
        << c.what;
  }
}

TEST(MomentText, ADateAndTimeAsASpreadsheetReadsIt) {
  EXPECT_EQ(DateTimeText({2024, 5, 3, 9, 8, 7, 654}), "2024-05-03 09:08:07");
  EXPECT_EQ(DateTimeText({987, 12, 31, 23, 59, 59, 0}), "0987-12-31 23:59:59");
}

TEST(MonitorCsv, HistoryRowsGiveEachPingAsItCame) {
  HistorySample replied{7, {2024, 5, 3, 10, 2, 3, 250}, true, 6};
  HistorySample lost{8, {2024, 5, 3, 10, 2, 4, 0}, false, -1};
  const CsvFieldRows rows =
      HistoryCsvRows({{replied, "nas01", "192.0.2.15", "字节=32 时间=6ms TTL=64", "6"},
                      {lost, "nas01", "", "请求超时", ""}});
  const CsvFieldRows expected = {
      {"日期时间", "目标", "地址", "结果", "时间(MS)"},
      {"2024-05-03 10:02:03", "nas01", "192.0.2.15", "字节=32 时间=6ms TTL=64", "6"},
      {"2024-05-03 10:02:04", "nas01", "", "请求超时", ""},
  };
  EXPECT_EQ(rows, expected);
}

TEST(MonitorCsv, MonitorRowsAreTheVisibleColumnsAndTheStatistics) {
  const std::vector<Text> header = {"序号",       "别名",     "主机名/域名", "IP",      "结果",
                                    "是否IP地址", "测试(次)", "最小(MS)",    "最大(MS)"};
  const std::vector<HostRowSnapshot> rows = {
      {{"1", "nas", "nas01", "192.0.2.15", "字节=32 时间=2ms TTL=64", "假", "120", "1", "15"},
       Example()},
      {{"2", "", "", "192.0.2.99", "请求超时", "真", "3", "", ""}, Failing()},
      {{"3", "", "nas02", "", "", "假", "", "", ""}, std::nullopt},
  };
  const CsvFieldRows expected = {
      {"序号", "别名", "主机名/域名", "IP", "结果", "测试(次)", "最小(MS)", "最大(MS)", "回复(次)",
       "丢失(次)", "丢包率(%)", "平均(MS)", "最近回复(MS)", "连续失败(次)", "最长连续失败(次)",
       "最近回复时间", "最近失败时间", "失败开始时间"},
      {"1", "nas", "nas01", "192.0.2.15", "字节=32 时间=2ms TTL=64", "120", "1", "15", "118", "2",
       "1.7", "3.2", "2", "0", "1", "2024-05-03 10:02:03", "2024-05-03 09:58:41", ""},
      {"2", "", "", "192.0.2.99", "请求超时", "3", "", "", "0", "3", "100.0", "", "", "3", "3", "",
       "2024-05-03 10:00:02", "2024-05-03 10:00:00"},
      {"3", "", "nas02", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
  };
  EXPECT_EQ(MonitorCsvRows(header, rows), expected);
}

}  // namespace
