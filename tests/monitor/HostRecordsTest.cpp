// The statistics and history the test cycle keeps beside the host table,
// against the real main window and grid.
#include <gtest/gtest.h>

#include "app/ToolbarCommands.h"
#include "config/IniFile.h"
#include "monitor/CycleFixture.h"
#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/HostTooltip.h"
#include "support/IcmpPermission.h"

namespace {

class HostRecordsTest : public CycleFixture {
 protected:
  const HostRecord* RecordOfRow(int row) { return HostTableRecords().Find(HostGrid().RowKey(row)); }
};

TEST_F(HostRecordsTest, StatisticsAndHistoryFollowThePingsTheCellsShow) {
  AppendHostRow("", "nas01");
  const std::deque<PingReply> replies = {Reply("6"), Reply("4"), Reply("9"), NoReply("请求超时"),
                                         Reply("5")};
  probe_->replies["nas01"] = replies;
  probe_->beforePing = [](int call, const Text&) {
    if (call == 5) testRunning = 0;
  };
  RunCycle();

  // The cells are as the cycle has always written them.
  gui::Grid grid = HostGrid();
  EXPECT_EQ(grid.CellText(1, 6), "5");
  EXPECT_EQ(grid.CellText(1, 7), "5");
  EXPECT_EQ(grid.CellText(1, 8), "9");

  const HostRecord* record = RecordOfRow(1);
  ASSERT_NE(record, nullptr);
  const HostStatistics& s = record->statistics;
  EXPECT_EQ(s.sent, 5);
  EXPECT_EQ(s.replies, 4);
  EXPECT_EQ(s.lost, 1);
  EXPECT_DOUBLE_EQ(s.LossPercent(), 20.0);
  ASSERT_TRUE(s.AverageMs());
  EXPECT_DOUBLE_EQ(*s.AverageMs(), 6.0);
  EXPECT_EQ(s.lastReplyMs, 5.0);
  EXPECT_EQ(s.currentFailures, 0);
  EXPECT_EQ(s.longestFailures, 1);
  EXPECT_TRUE(s.lastFailureAt);
  EXPECT_TRUE(s.lastReplyAt);
  EXPECT_FALSE(s.failingSince);

  // The history gives back every ping as it came, in order.
  std::vector<PingRecord> history = record->history.RecordsAfter(0);
  ASSERT_EQ(history.size(), 5u);
  for (size_t i = 0; i < history.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(history[i].sample.sequence, i + 1);
    EXPECT_EQ(history[i].target, "nas01");
    EXPECT_EQ(history[i].address, replies[i].address);
    EXPECT_EQ(history[i].resultText, replies[i].resultText);
    EXPECT_EQ(history[i].timeText, replies[i].timeText);
    EXPECT_EQ(history[i].sample.replied, replies[i].replied == 1);
  }
  EXPECT_EQ(record->history.SamplesAfter(4).size(), 1u);

  // The tooltip repeats the cells: no minimum while the cell was empty,
  // and the minimum cell's 5 now.
  const Text tooltip = HostTableTooltip(1);
  EXPECT_EQ(tooltip.substr(0, tooltip.rfind('\n')),
            "已测试 5 次，收到 4 次回复，丢失 1 次（20.0%）\n平均 6.0 ms，最小 5 ms，最大 9 ms");
  EXPECT_EQ(HostTableTooltip(0), "");
}

TEST_F(HostRecordsTest, DeletingARowDuringAPassMovesNoHostsRecords) {
  struct Case {
    int deleted;  // with the cursor, while b is pinged in the second pass
    std::vector<Text> hostsLeft;
    std::vector<long long> sentLeft;
  };
  const Case cases[] = {
      // The row above b: b's reply lands in b's record, now on row 1. The
      // pass ends with the rows it had, so c is not reached again.
      {1, {"b", "c"}, {2, 1}},
      // b's own row: its reply goes nowhere, not into c's record.
      {2, {"a", "c"}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    ReloadHostTable();
    pingDelayMs = 0;
    for (const char* host : {"a", "b", "c"}) AppendHostRow("", host);
    probe_ = std::make_shared<ScriptedProbe>();
    probe_->replies = {{"a", {Reply("1")}}, {"b", {Reply("2")}}, {"c", {Reply("3")}}};
    probe_->beforePing = [&](int call, const Text&) {
      if (call != 5) return;
      gui::RunOnGuiThread([&] {
        HostGrid().SetCursor(c.deleted, 1);
        DeleteHostRow();
      });
      testRunning = 0;
    };
    RunCycle();

    EXPECT_EQ(HostTableRecords().Size(), 2u);
    for (int row = 1; row <= 2; ++row) {
      SCOPED_TRACE(row);
      const Text host = HostGrid().CellText(row, 2);
      EXPECT_EQ(host, c.hostsLeft[row - 1]);
      const HostRecord* record = RecordOfRow(row);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->statistics.sent, c.sentLeft[row - 1]);
      EXPECT_EQ(IntegerToText(record->statistics.sent), HostGrid().CellText(row, 6));
      for (const PingRecord& ping : record->history.RecordsAfter(0)) {
        EXPECT_EQ(ping.target, host);
        EXPECT_EQ(ping.timeText, host == "a" ? "1" : host == "b" ? "2" : "3");
      }
    }
  }
}

TEST_F(HostRecordsTest, ReloadDropsEveryRecordAlsoDuringAPass) {
  for (const char* alias : {"a", "b", "c"}) configFile->WriteValue("list", alias, alias);
  ReloadHostTable();
  pingDelayMs = 0;
  probe_->replies = {{"a", {Reply("1")}}, {"b", {Reply("2")}}, {"c", {Reply("3")}}};
  probe_->beforePing = [](int call, const Text&) {
    if (call == 5) gui::RunOnGuiThread(ReloadHostTable);
    if (call == 6) testRunning = 0;
  };
  RunCycle();
  // Only c, tested after the reload, has a record; b's reply of before the
  // reload went nowhere.
  EXPECT_EQ(HostTableRecords().Size(), 1u);
  EXPECT_EQ(RecordOfRow(1), nullptr);
  EXPECT_EQ(RecordOfRow(2), nullptr);
  ASSERT_NE(RecordOfRow(3), nullptr);
  EXPECT_EQ(RecordOfRow(3)->statistics.sent, 1);
  EXPECT_EQ(HostTableTooltip(1), "尚未测试");

  ReloadHostTable();
  EXPECT_EQ(HostTableRecords().Size(), 0u);
}

// The real cycle through the toolbar: our console ping of loopback.
TEST_F(HostRecordsTest, StartAndStopKeepTheRecords) {
  if (std::string why = test::IcmpProblem(); !why.empty()) GTEST_SKIP() << why;
  mainWindow.Close();
  WriteConfig("[list]\r\nlo=127.0.0.1\r\n[config]\r\nspeed=50\r\n");
  OpenMainWindow();
  gui::Grid grid = HostGrid();
  auto count = [&] { return TextToInteger(grid.CellText(1, 6)); };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const int before = count();
    Toolbar().UserClick(kStartButton);
    ASSERT_TRUE(gui::test::PumpUntil([&] { return count() > before; }));
    Toolbar().UserClick(kStopButton);
    ASSERT_TRUE(gui::test::PumpUntil([] { return !IsTestCycleRunning(); }));
    const HostRecord* record = RecordOfRow(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->statistics.sent, count());
    EXPECT_EQ(record->history.LastSequence(), static_cast<std::uint64_t>(count()));
    EXPECT_EQ(record->statistics.replies, count());
  }
  EXPECT_GE(count(), 2);
}

}  // namespace
