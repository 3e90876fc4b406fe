// What the toolkit offers beyond the fixed windows: grid tooltips, the
// double-click, context menus, the save dialog, timers, shortcuts and the
// graph, through Gui.h and the test hooks, and as each toolkit shows them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "TestWindow.h"
#include "ToolkitInternals.h"

namespace gui {
namespace {

using std::chrono::milliseconds;

class Capabilities : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    grid.SetColumnCount(3);
    grid.SetCellText(0, 0, "序号");
    grid.SetCellText(0, 1, "主机");
    for (int row = 1; row <= 3; ++row) grid.AppendRow(IntegerToText(row));
  }
  void TearDown() override {
    SetMenuHook(nullptr);
    SetSaveDialogHook(nullptr);
    window.Close();
  }

  Window window{test::GraphWindowSpec()};
  Grid grid = window.Get<Grid>("高级表格1");
};

TEST_F(Capabilities, ToolTipsAreAskedOnlyForTheCellUnderTheMouse) {
  std::vector<std::pair<int, int>> asked;
  grid.OnToolTip([&](int row, int column) {
    asked.emplace_back(row, column);
    if (row == 3) return Text();  // no tooltip
    return "第" + IntegerToText(row) + "行\n延迟 " + IntegerToText(column) + " ms";
  });
  // Ten thousand rows cost nothing until the mouse rests over one.
  grid.SetRowCount(10'001);
  WaitWithEvents(50);
  EXPECT_TRUE(asked.empty());

  EXPECT_EQ(grid.UserHoverCell(9'999, 1), "第9999行\n延迟 1 ms");
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{9'999, 1}}));
  EXPECT_EQ(grid.UserHoverCell(3, 0), "");
  // The header, cells outside the grid: nothing, and nothing asked.
  asked.clear();
  for (auto [row, column] : {std::pair{0, 1}, {10'001, 0}, {2, 3}, {-1, 0}})
    EXPECT_EQ(grid.UserHoverCell(row, column), "") << row << "," << column;
  EXPECT_TRUE(asked.empty());

  // The toolkit's own tooltip shows the same text, lines kept; a text that
  // looks like markup shows as it stands.
  EXPECT_EQ(test::ToolTipShownAt(window, "高级表格1", 2, 1), "第2行\n延迟 1 ms");
  EXPECT_EQ(test::ToolTipShownAt(window, "高级表格1", 3, 1), "");
  grid.OnToolTip([](int, int) { return Text("<b>厂商</b> & 1"); });
  EXPECT_EQ(test::ToolTipShownAt(window, "高级表格1", 1, 0), "<b>厂商</b> & 1");

  // A grid without a provider shows none.
  Window other(test::GraphWindowSpec());
  other.Show();
  other.Get<Grid>("高级表格1").SetColumnCount(2);
  other.Get<Grid>("高级表格1").AppendRow("1");
  EXPECT_EQ(other.Get<Grid>("高级表格1").UserHoverCell(1, 0), "");
  EXPECT_EQ(test::ToolTipShownAt(other, "高级表格1", 1, 0), "");
  other.Close();
}

TEST_F(Capabilities, DoubleClickFollowsTheClickOnDataCellsOnly) {
  std::vector<std::pair<int, int>> doubleClicks;
  std::vector<std::pair<int, int>> cursorAtDoubleClick;
  int cursorMoves = 0;
  grid.OnCursorMoved([&] { ++cursorMoves; });
  grid.OnDoubleClick([&](int row, int column) {
    doubleClicks.emplace_back(row, column);
    cursorAtDoubleClick.emplace_back(grid.CursorRow(), grid.CursorColumn());
  });
  grid.UserDoubleClickCell(2, 1);
  EXPECT_EQ(doubleClicks, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(cursorAtDoubleClick, doubleClicks) << "the click comes first";
  EXPECT_EQ(cursorMoves, 1);

  // The header row takes the cursor away, as a click does, and raises nothing;
  // so do cells outside the grid.
  for (auto [row, column] : {std::pair{0, 1}, {4, 0}, {1, 3}})
    grid.UserDoubleClickCell(row, column);
  EXPECT_EQ(doubleClicks.size(), 1u);
  EXPECT_EQ(grid.CursorRow(), 0);

  // A grid that does not ask for it: the click only.
  Window other(test::GraphWindowSpec());
  other.Show();
  Grid plain = other.Get<Grid>("高级表格1");
  plain.SetColumnCount(2);
  plain.AppendRow("1");
  plain.UserDoubleClickCell(1, 1);
  EXPECT_EQ(plain.CursorRow(), 1);
  EXPECT_EQ(plain.CursorColumn(), 1);
  other.Close();
}

TEST_F(Capabilities, ContextMenuRunsThePickedItemOnly) {
  std::vector<Text> ran;
  std::vector<std::pair<int, int>> askedFor;
  grid.OnContextMenu([&](int row, int column) {
    askedFor.emplace_back(row, column);
    return std::vector<MenuItem>{
        {"复制 IP 地址(&C)", true, [&] { ran.push_back("copy"); }},
        {"", true, [&] { ran.push_back("separator"); }},
        {"导出 CSV…", false, [&] { ran.push_back("disabled"); }},
        {"刷新", true, nullptr},
    };
  });
  std::vector<std::vector<test::ShownMenuItem>> shown;
  int pick = 0;
  SetMenuHook([&](const std::vector<MenuItem>& items) {
    EXPECT_TRUE(IsGuiThread());
    EXPECT_EQ(items.size(), 4u);
    shown.push_back(test::ShownMenu());
    return pick;
  });

  grid.UserRightClickCell(2, 1);
  EXPECT_EQ(ran, std::vector<Text>{"copy"});
  EXPECT_EQ(grid.CursorRow(), 0) << "the right button moves no cursor";
  // The toolkit's menu holds the items: a separator for the empty text, the
  // disabled item greyed; "&" marks the key letter.
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 4u);
  EXPECT_TRUE(shown[0][0].text == "复制 IP 地址(&C)" || shown[0][0].text == "复制 IP 地址(C)")
      << shown[0][0].text;
  EXPECT_TRUE(shown[0][0].enabled);
  EXPECT_TRUE(shown[0][1].separator);
  EXPECT_EQ(shown[0][2].text, "导出 CSV…");
  EXPECT_FALSE(shown[0][2].enabled);

  // A disabled item, a separator, an item without command, none, and an
  // index outside the menu run nothing.
  for (int picked : {2, 1, 3, -1, 7}) {
    pick = picked;
    grid.UserRightClickCell(1, 0);
  }
  EXPECT_EQ(ran, std::vector<Text>{"copy"});

  // The provider is told the place: row 0 for the header, kNoCell below the
  // rows and beside the columns.
  askedFor.clear();
  grid.UserRightClickCell(0, 2);
  grid.UserRightClickCell(4, 1);
  grid.UserRightClickCell(2, 5);
  EXPECT_EQ(askedFor, (std::vector<std::pair<int, int>>{{0, 2}, {kNoCell, 1}, {2, kNoCell}}));
}

TEST_F(Capabilities, NoMenuOnAGridWhoseRightButtonHasAHandlerOrWithoutItems) {
  int hookCalls = 0;
  SetMenuHook([&](const std::vector<MenuItem>&) {
    ++hookCalls;
    return 0;
  });
  int ran = 0;
  grid.OnContextMenu([&](int, int) {
    return std::vector<MenuItem>{{"复制", true, [&] { ++ran; }}};
  });
  int rightButton = 0;
  grid.OnRightButton([&] { ++rightButton; });
  grid.UserRightClickCell(1, 1);
  EXPECT_EQ(rightButton, 1) << "the fixed behaviour stays";
  EXPECT_EQ(hookCalls, 0);
  EXPECT_EQ(ran, 0);

  grid.OnRightButton(nullptr);
  grid.OnContextMenu([](int, int) { return std::vector<MenuItem>{{"", true, nullptr}}; });
  grid.UserRightClickCell(1, 1);
  EXPECT_EQ(hookCalls, 0) << "a menu of separators only is not shown";
}

TEST_F(Capabilities, SaveDialogHookSeesTitleAndNameAndAnswersFromAnyThread) {
  std::vector<SaveDialogRecord> records;
  std::optional<Text> answer;
  SetSaveDialogHook([&](const SaveDialogRecord& record) {
    EXPECT_TRUE(IsGuiThread());
    records.push_back(record);
    return answer;
  });
  EXPECT_EQ(AskSaveFilePath("导出 CSV", "主机列表.csv", &window), std::nullopt);  // cancelled
  answer = "C:\\数据\\主机列表.csv";
  std::optional<Text> fromWorker;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    // A name may come from a host's alias: what no file name may hold goes.
    fromWorker = AskSaveFilePath("导出延迟历史", "延迟 a/b:c*?\"<>|\t.csv", nullptr);
    done = true;
  });
  EXPECT_TRUE(test::PumpUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(fromWorker, answer);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].title, "导出 CSV");
  EXPECT_EQ(records[0].suggestedName, "主机列表.csv");
  EXPECT_EQ(records[1].suggestedName, "延迟 a_b_c_______.csv");
}

TEST_F(Capabilities, TimersFireUntilTheirWindowCloses) {
  Window history(test::GraphWindowSpec());
  history.Show();
  std::atomic<int> fast{0};
  int slow = 0;
  history.OnTimer(5, [&] { ++fast; });
  history.OnTimer(20, [&] {
    if (++slow == 3) history.Close();  // a handler may close its own window
  });
  EXPECT_TRUE(test::PumpUntil([&] { return !history.IsOpen(); }));
  EXPECT_GE(fast.load(), 3);
  const int atClose = fast;
  WaitWithEvents(60);
  EXPECT_EQ(fast.load(), atClose);
  EXPECT_EQ(slow, 3);
  history.OnTimer(5, [&] { ++fast; });  // a closed window takes none
  WaitWithEvents(30);
  EXPECT_EQ(fast.load(), atClose);
}

TEST_F(Capabilities, ShortcutsRunTheirHandlerForTheirKeysOnly) {
  int saved = 0, exported = 0;
  EXPECT_TRUE(window.OnShortcut("Ctrl+S", [&] { ++saved; }));
  EXPECT_TRUE(window.OnShortcut("ctrl + shift + e", [&] { ++exported; }));
  EXPECT_FALSE(window.OnShortcut("Ctrl+", [&] { ++saved; }));
  EXPECT_FALSE(window.OnShortcut("Ctrl+Q+S", [&] { ++saved; }));

  EXPECT_TRUE(window.UserPressShortcut("Ctrl+S"));
  EXPECT_TRUE(window.UserPressShortcut("Control+Shift+E"));
  EXPECT_FALSE(window.UserPressShortcut("S"));
  EXPECT_FALSE(window.UserPressShortcut("Ctrl+Shift+S"));
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(exported, 1);

  // Setting the keys again replaces the handler.
  int replaced = 0;
  window.OnShortcut("CTRL+S", [&] { ++replaced; });
  window.UserPressShortcut("Ctrl+S");
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(replaced, 1);

  Window other(test::GraphWindowSpec());
  other.Show();
  EXPECT_FALSE(other.UserPressShortcut("Ctrl+S")) << "shortcuts belong to their window";
  other.Close();
  EXPECT_FALSE(other.OnShortcut("Ctrl+S", [] {}));
}

std::vector<GraphSample> Samples(long long from, int count, int lostEvery = 0) {
  std::vector<GraphSample> samples;
  for (int i = 0; i < count; ++i) {
    const bool lost = lostEvery > 0 && i % lostEvery == lostEvery - 1;
    samples.push_back({from + i * 1000LL, lost ? -1 : 1 + i % 40});
  }
  return samples;
}

TEST_F(Capabilities, GraphKeepsItsNewestSamplesUpToItsCapacity) {
  Graph graph = window.Get<Graph>("延迟图1");
  ASSERT_TRUE(graph.IsValid());
  EXPECT_FALSE(window.Get<Grid>("延迟图1").IsValid()) << "kind must match";
  EXPECT_EQ(graph.Capacity(), 1000);
  EXPECT_EQ(graph.SampleCount(), 0);

  graph.SetSamples(Samples(0, 1200));
  EXPECT_EQ(graph.SampleCount(), 1000);
  EXPECT_EQ(graph.Samples().front().time, 200'000);
  graph.SetCapacity(10);
  graph.AddSamples(Samples(2'000'000, 3));
  const auto kept = graph.Samples();
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front().time, 1'193'000);
  EXPECT_EQ(kept.back().time, 2'002'000);

  // From a worker, as the history window's poll would add them.
  graph.SetCapacity(10'000);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) graph.AddSamples({{3'000'000 + i, i}});
    done = true;
  });
  EXPECT_TRUE(test::PumpUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(graph.SampleCount(), 110);
  graph.SetCapacity(0);
  EXPECT_EQ(graph.Capacity(), 1);
  EXPECT_EQ(graph.Samples().front().time, 3'000'099);
}

TEST_F(Capabilities, GraphDrawsRepliesAndMarksLostSamplesWhereTheyLie) {
  Graph graph = window.Get<Graph>("延迟图1");
  graph.SetSamples(Samples(43'200'000, 61));  // a minute from noon, all replied
  test::DrawnGraph drawn = test::DrawGraph(window, "延迟图1");
  EXPECT_GT(drawn.replyPixels, 100);
  EXPECT_TRUE(drawn.lostColumns.empty());

  // One lost sample in the middle of the minute: one red column there.
  auto samples = Samples(43'200'000, 61);
  samples[30].replyMs = -1;
  graph.SetSamples(samples);
  drawn = test::DrawGraph(window, "延迟图1");
  ASSERT_FALSE(drawn.lostColumns.empty());
  EXPECT_LE(drawn.lostColumns.size(), 2u);
  EXPECT_GT(drawn.lostColumns.front(), drawn.width * 2 / 5);
  EXPECT_LT(drawn.lostColumns.back(), drawn.width * 3 / 5);

  // Ten thousand samples on a few hundred pixels keep every lost mark.
  graph.SetCapacity(10'000);
  graph.SetSamples(Samples(0, 10'000, 2'500));
  drawn = test::DrawGraph(window, "延迟图1");
  EXPECT_EQ(drawn.lostColumns.size(), 4u);
}

}  // namespace
}  // namespace gui
