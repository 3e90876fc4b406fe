// The host table's tooltip, its history windows and Ctrl+S, against the
// real main window, grid and test cycle (a scripted probe).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ToolbarCommands.h"
#include "export/CsvText.h"
#include "monitor/CycleFixture.h"
#include "monitor/HistoryWindow.h"
#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/HostTooltip.h"
#include "monitor/MomentText.h"
#include "monitor/MonitorCsv.h"
#include "platform/os/WholeFile.h"

namespace {

class HostTableExtrasTest : public CycleFixture {
 protected:
  void SetUp() override {
    CycleFixture::SetUp();
    gui::SetSaveDialogHook([this](const gui::SaveDialogRecord& record) -> std::optional<Text> {
      dialogs_.push_back(record);
      return (temp_.path() / "saved.csv").string();
    });
    gui::SetMessageHook([this](const gui::MessageRecord& record) {
      messages_.push_back(record.text);
      return true;
    });
  }
  void TearDown() override {
    for (gui::Window& window : OpenHistoryWindows()) window.Close();
    gui::SetSaveDialogHook(nullptr);
    gui::SetMessageHook(nullptr);
    CycleFixture::TearDown();
  }

  // nas01 answers 6, 4, 9 ms, times out, then answers 5 ms; 192.0.2.7
  // never answers. One pass each, or five.
  void PingTwoHosts(int passes) {
    probe_->replies["nas01"] = {Reply("6"), Reply("4"), Reply("9"), NoReply("请求超时"),
                                Reply("5")};
    probe_->beforePing = [passes](int call, const Text&) {
      if (call == 2 * passes - 1) testRunning = 0;
    };
    RunCycle();
  }

  std::string SavedFile() const {
    std::string content;
    os::ReadWholeFile((temp_.path() / "saved.csv").string(), content);
    return content;
  }

  std::vector<gui::SaveDialogRecord> dialogs_;
  std::vector<Text> messages_;
};

TEST_F(HostTableExtrasTest, TheTooltipOfARowIsItsStatistics) {
  AppendHostRow("", "nas01");
  AppendHostRow("", "192.0.2.7");
  gui::Grid grid = HostGrid();
  EXPECT_EQ(grid.UserHoverCell(1, 4), "尚未测试");
  PingTwoHosts(5);

  const HostStatistics& s = HostTableRecords().Find(grid.RowKey(1))->statistics;
  const os::LocalDateTime now = os::LocalNow();
  for (int column : {1, 4, 8}) {
    EXPECT_EQ(grid.UserHoverCell(1, column),
              "已测试 5 次，收到 4 次回复，丢失 1 次（20.0%）\n"
              "平均 6.0 ms，最小 5 ms，最大 9 ms\n"
              "最近回复 " +
                  MomentText(*s.lastReplyAt, now) + "，最近失败 " +
                  MomentText(*s.lastFailureAt, now) + "，连续失败 0 次")
        << column;
  }
  const HostStatistics& lost = HostTableRecords().Find(grid.RowKey(2))->statistics;
  EXPECT_EQ(grid.UserHoverCell(2, 4),
            "已测试 5 次，收到 0 次回复，丢失 5 次（100.0%）\n"
            "平均 无，最小 无，最大 无\n"
            "最近回复 无，最近失败 " +
                MomentText(*lost.lastFailureAt, now) + "，连续失败 5 次（自 " +
                MomentText(*lost.failingSince, now) + " 起）");
  // The fixed right button still copies the cursor cell.
  grid.UserClickCell(1, 2);
  grid.UserRightClickCell(1, 2);
  EXPECT_EQ(gui::ClipboardText(), "nas01");
}

TEST_F(HostTableExtrasTest, ADoubleClickOpensOneWindowPerHostThatFollowsItsPings) {
  AppendHostRow("", "nas01");
  AppendHostRow("", "192.0.2.7");
  gui::Grid grid = HostGrid();
  grid.UserDoubleClickCell(1, 3);
  grid.UserDoubleClickCell(2, 1);
  grid.UserDoubleClickCell(1, 6);  // nas01 again: brought forward
  std::vector<gui::Window> windows = OpenHistoryWindows();
  ASSERT_EQ(windows.size(), 2u);
  // A name row's target is its name, an address row's its address.
  EXPECT_EQ(windows[0].Title(), "延迟历史 - nas01");
  EXPECT_EQ(windows[1].Title(), "延迟历史 - 192.0.2.7");
  EXPECT_EQ(grid.UserHoverCell(0, 1), "");
  gui::Window nas = windows[0];
  EXPECT_EQ(nas.Get<gui::Label>("透明标签1").GetText(), "尚未测试");

  // The window follows the pings while the cycle runs.
  PingTwoHosts(5);
  gui::Graph graph = nas.Get<gui::Graph>("延迟图1");
  ASSERT_TRUE(gui::test::PumpUntil([&] { return graph.SampleCount() == 5; }));
  std::vector<int> replies;
  for (const gui::GraphSample& sample : graph.Samples()) replies.push_back(sample.replyMs);
  EXPECT_EQ(replies, (std::vector<int>{6, 4, 9, -1, 5}));
  EXPECT_EQ(nas.Get<gui::Label>("透明标签1").GetText(), HostTableTooltip(1));

  // Deleted, its row says so and stops following; another reload changes
  // nothing in it, and it still saves the pings it showed.
  std::vector<PingRecord> pings = HostTableRecords().Find(grid.RowKey(1))->history.RecordsAfter(0);
  const Text statistics = HostTableTooltip(1);
  grid.SetCursor(1, 1);
  DeleteHostRow();
  gui::Label caption = nas.Get<gui::Label>("透明标签2");
  ASSERT_TRUE(gui::test::PumpUntil([&] { return caption.GetText().find("已删除") != Text::npos; }));
  ReloadHostTable();
  AppendHostRow("", "nas01");
  gui::WaitWithEvents(2 * kHistoryRefreshMs);
  EXPECT_EQ(nas.Get<gui::Label>("透明标签1").GetText(), statistics);
  EXPECT_EQ(graph.SampleCount(), 5);
  EXPECT_EQ(OpenHistoryWindows().size(), 2u);

  nas.Get<gui::Button>("按钮1").UserClick();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].suggestedName, "nas01 延迟历史.csv");
  std::vector<CsvRow> expected = {{"日期时间", "目标", "地址", "结果", "时间(MS)"}};
  for (const PingRecord& ping : pings) {
    const bool lost = ping.timeText.empty();
    expected.push_back({DateTimeText(ping.sample.time), "nas01", lost ? "" : "192.0.2.15",
                        lost ? "请求超时" : "字节=32 时间=" + ping.timeText + "ms TTL=64",
                        ping.timeText});
  }
  EXPECT_EQ(SavedFile(), CsvFileBytes(expected));
  EXPECT_TRUE(messages_.empty());

  // A double-click on the host added again opens a window of its own.
  grid.UserDoubleClickCell(1, 1);
  EXPECT_EQ(OpenHistoryWindows().size(), 3u);
  // The windows go with the main window.
  mainWindow.Close();
  ASSERT_TRUE(gui::test::PumpUntil([] { return OpenHistoryWindows().empty(); }));
}

TEST_F(HostTableExtrasTest, CtrlSSavesTheWholeTable) {
  AppendHostRow("lab", "nas01");
  AppendHostRow("", "192.0.2.7");
  PingTwoHosts(1);
  EXPECT_TRUE(mainWindow.UserPressShortcut("Ctrl+S"));
  ASSERT_EQ(dialogs_.size(), 1u);
  const std::string file = SavedFile();
  EXPECT_EQ(file, CsvFileBytes(HostTableCsvRows()));
  // The visible columns first, the hidden one left out, then the
  // statistics; a line for each host after the header.
  auto utf8Line = [](const CsvRow& fields) {
    const std::string bytes = CsvFileBytes({fields});
    return bytes.substr(3, bytes.size() - 5);  // without the BOM and CR LF
  };
  EXPECT_EQ(file.find("\xEF\xBB\xBF" + utf8Line({"序号", "别名", "主机名/域名", "IP", "结果",
                                                 "测试(次)", "最小(MS)", "最大(MS)", "回复(次)"})),
            0u);
  EXPECT_NE(file.find("\r\n" + utf8Line({"1", "lab", "nas01", "192.0.2.15",
                                         "字节=32 时间=6ms TTL=64", "1", "6", "6", "1", "0"})),
            std::string::npos);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3);
}

}  // namespace
