// The graph under a stream of samples: a worker adds 200 samples a second
// through the toolkit's cross-thread calls to a graph that holds 10,000,
// while the GUI thread measures how long it is kept from its loop: each turn
// waits up to 2 ms for events and handles them (the cross-thread calls, the
// repaints); the longest turn is the target, under 20 ms. The peer, in the same
// run and on the same window, is the same stream of cross-thread calls that
// only stores each sample: the ratio is the graph's own cost. Rounds of the
// two alternate, so that a busy moment of the machine falls on both.
//
//   graph_bench [seconds per round, 3] [rounds, 3]
//   graph_bench --show    a window to look at: a graph with lost samples,
//                         a grid with tooltips and a context menu
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui/Gui.h"

namespace {

using Clock = std::chrono::steady_clock;
using gui::ControlKind;

constexpr int kSamplesPerSecond = 200;
constexpr int kCapacity = 10'000;
constexpr double kTargetMs = 20;
// Long enough that the loop never spins (on Windows the wait ends at the
// last whole millisecond), short enough to see a repaint's length.
constexpr int kTurnMs = 2;
constexpr long long kNoon = 43'200'000;

gui::WindowSpec BenchWindowSpec() {
  return {"延迟历史 - 127.0.0.1",
          80,
          80,
          540,
          460,
          {
              {ControlKind::Label, "透明标签1", 8, 8, 500, 18, "127.0.0.1 的延迟（毫秒）"},
              {ControlKind::Graph, "延迟图1", 8, 30, 516, 260},
              {ControlKind::Grid, "高级表格1", 8, 298, 516, 100},
              {ControlKind::Button, "按钮1", 424, 404, 100, 28, "导出 CSV…"},
          }};
}

// A reply time that wanders, with a lost sample now and then.
gui::GraphSample SampleAt(long long index, long long startTime, int msBetween) {
  const bool lost = index % 97 == 96;
  const int reply = 2 + static_cast<int>((index * 7919) % 23) + (index % 211 == 0 ? 60 : 0);
  return {startTime + index * msBetween, lost ? -1 : reply};
}

struct Round {
  double longestGapMs = 0;
  double p99GapMs = 0;
  long long added = 0;
};

// The GUI thread turns its loop while the worker sends one sample every
// 5 ms through send().
template <class Send>
Round MeasureRound(double seconds, Send send) {
  std::atomic<bool> stop{false};
  std::atomic<long long> added{0};
  std::thread worker([&] {
    auto next = Clock::now();
    for (long long i = 0; !stop.load(); ++i) {
      send(i);
      ++added;
      next += std::chrono::microseconds(1'000'000 / kSamplesPerSecond);
      std::this_thread::sleep_until(next);
    }
  });
  std::vector<double> gaps;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    const auto turn = Clock::now();
    gui::WaitWithEvents(kTurnMs);
    gaps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - turn).count());
  }
  stop = true;
  // The worker may be waiting on the GUI thread: serve it while it ends.
  std::atomic<bool> joined{false};
  std::thread joiner([&] {
    worker.join();
    joined = true;
  });
  while (!joined.load()) gui::WaitWithEvents(1);
  joiner.join();
  std::sort(gaps.begin(), gaps.end());
  Round round;
  round.longestGapMs = gaps.empty() ? 0 : gaps.back();
  round.p99GapMs = gaps.empty() ? 0 : gaps[gaps.size() * 99 / 100];
  round.added = added.load();
  return round;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

int RunBench(double seconds, int rounds) {
  gui::Window window(BenchWindowSpec());
  window.Show();
  gui::Graph graph = window.Get<gui::Graph>("延迟图1");
  // Without a display there is no window, and nothing would be measured.
  if (!graph.IsValid()) {
    std::fprintf(stderr, "graph_bench: the window could not be made (no display?)\n");
    return 1;
  }
  graph.SetCapacity(kCapacity);
  std::vector<gui::GraphSample> stored;  // the peer's samples (GUI thread)
  std::vector<double> graphLongest, peerLongest, graphP99, peerP99;
  long long graphAdded = 0, peerAdded = 0;
  for (int r = 0; r < rounds; ++r) {
    // A full graph at the start of each round: 10,000 samples a second apart.
    std::vector<gui::GraphSample> history;
    for (long long i = 0; i < kCapacity; ++i) history.push_back(SampleAt(i, kNoon, 1000));
    graph.SetSamples(history);
    const long long from = kNoon + kCapacity * 1000LL;
    const Round withGraph = MeasureRound(seconds, [&](long long i) {
      graph.AddSamples({SampleAt(i, from, 1000 / kSamplesPerSecond)});
    });
    const Round peer = MeasureRound(seconds, [&](long long i) {
      gui::RunOnGuiThread([&] { stored.push_back(SampleAt(i, from, 5)); });
    });
    graphLongest.push_back(withGraph.longestGapMs);
    peerLongest.push_back(peer.longestGapMs);
    graphP99.push_back(withGraph.p99GapMs);
    peerP99.push_back(peer.p99GapMs);
    graphAdded += withGraph.added;
    peerAdded += peer.added;
    std::printf("round %d: longest turn of the GUI thread %.2f ms with the graph, %.2f ms peer\n",
                r + 1, withGraph.longestGapMs, peer.longestGapMs);
  }
  const double total = seconds * rounds;
  std::printf(
      "samples added: %lld to the graph (%.0f a second, %d kept), %lld stored by the peer\n",
      graphAdded, graphAdded / total, graph.SampleCount(), peerAdded);
  const double graphMs = Median(graphLongest), peerMs = Median(peerLongest);
  std::printf(
      "longest turn of the GUI thread, median of %d rounds: %.2f ms with the graph (target < %.0f: "
      "%s)\n",
      rounds, graphMs, kTargetMs, graphMs < kTargetMs ? "met" : "missed");
  std::printf("  peer (the same calls, no graph): %.2f ms; ratio graph/peer: %.2f\n", peerMs,
              peerMs > 0 ? graphMs / peerMs : 0.0);
  std::printf("99th percentile turn: %.2f ms with the graph, %.2f ms peer\n", Median(graphP99),
              Median(peerP99));
  window.Close();
  return graphMs < kTargetMs ? 0 : 1;
}

// A window to look at: the graph with a few lost samples and one sample
// added every second, a grid with a tooltip on each row and a context menu,
// and the save dialog behind the button.
int Show(gui::Application& app) {
  gui::Window window(BenchWindowSpec());
  gui::Graph graph = window.Get<gui::Graph>("延迟图1");
  std::vector<gui::GraphSample> history;
  for (long long i = 0; i < 120; ++i) history.push_back(SampleAt(i, kNoon, 1000));
  history[40].replyMs = history[41].replyMs = -1;
  graph.SetSamples(history);
  gui::Grid grid = window.Get<gui::Grid>("高级表格1");
  grid.SetColumnCount(4);
  const char* header[] = {"序号", "主机", "结果", "平均"};
  for (int c = 0; c < 4; ++c) grid.SetCellText(0, c, header[c]);
  for (int r = 1; r <= 3; ++r) {
    grid.AppendRow(std::to_string(r));
    grid.SetCellText(r, 1, "127.0.0." + std::to_string(r));
    grid.SetCellText(r, 2, "时间=3ms");
    grid.SetCellText(r, 3, "3 ms");
  }
  grid.OnToolTip([](int row, int) {
    return "127.0.0." + std::to_string(row) + "\n发送 120  丢失 2 (1.7%)\n最快 2 ms  最慢 64 ms";
  });
  grid.OnContextMenu([](int row, int) {
    return std::vector<gui::MenuItem>{{"复制 IP 地址(&C)", row >= 1, [] {}},
                                      {"延迟历史(&H)…", row >= 1, [] {}},
                                      {"", true, nullptr},
                                      {"导出 CSV(&E)…", true, [] {}}};
  });
  window.Get<gui::Button>("按钮1").OnClicked([&] {
    if (auto path = gui::AskSaveFilePath("导出延迟历史", "127.0.0.1 延迟.csv", &window)) {
      std::printf("chosen: %s\n", gui::ShownPath(*path).c_str());
      std::fflush(stdout);
    }
  });
  long long next = 120;
  window.OnTimer(1000, [&] {
    graph.AddSamples({{kNoon + next * 1000, static_cast<int>(3 + next % 5)}});
    ++next;
  });
  window.Show();
  return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  if (!(argc > 1 && std::strcmp(argv[1], "--show") == 0))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // Qt without a display
#endif
  gui::Application app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--show") == 0) return Show(app);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  return RunBench(seconds > 0 ? seconds : 3.0, rounds > 0 ? rounds : 3);
}
