#include "monitor/HistoryWindow.h"

#include <deque>
#include <map>
#include <memory>

#include "export/CsvSave.h"
#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/HostTooltip.h"
#include "monitor/MonitorCsv.h"
#include "platform/gui/ControlRoles.h"
#include "process/AppState.h"

namespace {

constexpr char kGraphCaption[] = "最近 1000 次测试的延迟（毫秒），红色为丢失";
constexpr char kGoneCaption[] = "该主机已不在列表中（已删除或列表已重新载入），不再更新。";

gui::WindowSpec HistoryWindowSpec(const Text& target, int place) {
  using gui::ControlKind;
  // Over the right of the main window, where its rows' names stay in view;
  // each new window a little further down and right, so that none hides
  // another.
  const int offset = 30 * (place % 8);
  return {"延迟历史 - " + target,
          360 + offset,
          170 + offset,
          580,
          460,
          {
              {ControlKind::Label, "透明标签1", 12, 8, 540, 60},
              {ControlKind::Label, "透明标签2", 12, 72, 540, 18, kGraphCaption},
              {ControlKind::Graph, "延迟图1", 12, 94, 540, 276},
              {ControlKind::Button, "按钮1", 432, 380, 120, 30, "导出 CSV…"},
          }};
}

struct HistoryControls {
  gui::Label statisticsText;
  gui::Label graphCaption;
  gui::Graph graph;
  gui::Button exportButton;
};

// One open window and what it has taken so far.
struct HistoryView {
  gui::Window window;
  HistoryControls controls;
  gui::Window owner;  // the main window it came from
  gui::Grid grid;     // that window's host table
  long long rowKey = 0;
  Text target;
  bool following = true;
  std::uint64_t lastSequence = 0;
  // A copy of the pings shown, so that they can still be saved once the
  // row and its record are gone.
  std::deque<PingRecord> pings;
  Text statistics;
};

// By row key; GUI thread only.
std::map<long long, std::shared_ptr<HistoryView>>& Views() {
  static auto* views = new std::map<long long, std::shared_ptr<HistoryView>>();
  return *views;
}

// The host the test cycle pings for the row: the address of an address row,
// the name of a name row.
Text TargetOfRow(const gui::Grid& grid, int row) {
  return grid.CellText(row, grid.CellText(row, 5) == "真" ? 3 : 2);
}

void StopFollowing(HistoryView& view) {
  view.following = false;
  view.controls.graphCaption.SetText(kGoneCaption);
}

// Takes the pings recorded since the last look and the statistics as they
// stand; stops once the row is gone, and closes with the main window.
void Refresh(HistoryView& view) {
  if (!view.owner.IsOpen()) {
    view.window.Close();
    return;
  }
  if (!view.following) return;
  const int row = view.grid.RowOfKey(view.rowKey);
  if (row < 1) {
    StopFollowing(view);
    return;
  }
  if (const HostRecord* record = HostTableRecords().Find(view.rowKey)) {
    std::vector<gui::GraphSample> samples;
    for (PingRecord& ping : record->history.RecordsAfter(view.lastSequence)) {
      samples.push_back(GraphSampleOf(ping.sample));
      view.pings.push_back(std::move(ping));
    }
    while (view.pings.size() > HostHistory::kCapacity) view.pings.pop_front();
    view.lastSequence = record->history.LastSequence();
    if (!samples.empty()) view.controls.graph.AddSamples(samples);
  }
  Text statistics = HostTableTooltip(row);
  if (statistics != view.statistics) {
    view.statistics = std::move(statistics);
    view.controls.statisticsText.SetText(view.statistics);
  }
}

void ExportHistory(HistoryView& view) {
  Refresh(view);
  std::vector<PingRecord> pings(view.pings.begin(), view.pings.end());
  SaveCsvThroughDialog(
      "导出延迟历史", view.target + " 延迟历史.csv", [&pings] { return HistoryCsvRows(pings); },
      &view.window);
}

// Windows whose main window has closed go at their next refresh; before a
// new main window's rows (whose keys start afresh) are looked up, at once.
void CloseWindowsOfClosedOwners() {
  std::vector<gui::Window> orphans;
  for (const auto& [key, view] : Views())
    if (!view->owner.IsOpen()) orphans.push_back(view->window);
  for (gui::Window& window : orphans) window.Close();
}

}  // namespace

gui::GraphSample GraphSampleOf(const HistorySample& sample) {
  const os::LocalDateTime& t = sample.time;
  const long long msOfDay = ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
  // A reply that showed no time is drawn at 0 rather than as lost.
  const int replyMs = !sample.replied ? -1 : sample.replyMs < 0 ? 0 : sample.replyMs;
  return {DaysFromCivil(t.year, t.month, t.day) * 86'400'000 + msOfDay, replyMs};
}

void OpenHistoryWindow(int row) {
  gui::Grid grid = HostTableGrid();
  const long long rowKey = grid.RowKey(row);
  if (row < 1 || rowKey == 0) return;
  auto& views = Views();
  CloseWindowsOfClosedOwners();
  if (auto open = views.find(rowKey); open != views.end() && open->second->window.IsOpen()) {
    open->second->window.BringToFront();
    return;
  }

  auto view = std::make_shared<HistoryView>();
  view->owner = mainWindow;
  view->grid = grid;
  view->rowKey = rowKey;
  view->target = TargetOfRow(grid, row);
  view->window = gui::Window(HistoryWindowSpec(view->target, static_cast<int>(views.size())));
  gui::ControlFinder find(view->window);
  view->controls = {find("透明标签1"), find("透明标签2"), find("延迟图1"), find("按钮1")};
  views[rowKey] = view;

  // The handlers hold the view, and it the window: closing the window drops
  // them all.
  gui::Window& window = view->window;
  window.SetKeepsProcessAlive(false);
  window.OnCreated([view] { Refresh(*view); });
  window.OnTimer(kHistoryRefreshMs, [view] { Refresh(*view); });
  view->controls.exportButton.OnClicked([view] { ExportHistory(*view); });
  window.OnClosed([rowKey, core = window.Core().get()] {
    auto& views = Views();
    auto found = views.find(rowKey);
    if (found != views.end() && found->second->window.Core().get() == core) views.erase(found);
  });
  window.Show();
}

std::vector<gui::Window> OpenHistoryWindows() {
  std::vector<gui::Window> windows;
  for (const auto& [key, view] : Views())
    if (view->window.IsOpen()) windows.push_back(view->window);
  return windows;
}
