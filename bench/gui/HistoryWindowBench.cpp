// The GUI thread while a history window follows a host: the real main window
// with one row of 127.0.0.1, the real test cycle pinging it with a pause of
// 5 ms between passes, and the GUI thread turning its loop (each turn waits
// up to 2 ms for events and handles them: the cycle's cross-thread writes,
// the window's refresh, the graph's repaints). Rounds with the host's
// history window open alternate with peer rounds without it, in the same
// run, so that a busy moment of the machine falls on both. Printed: the
// median of the rounds' longest turns for each side (target under 20 ms
// with the window), their ratio, and the longest turn of all. Loopback only.
//
//   history_window_bench [seconds in all, 60]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ProgramState.h"
#include "app/MainWindow.h"
#include "monitor/HistoryWindow.h"
#include "monitor/HostTable.h"
#include "monitor/TestCycle.h"
#include "platform/gui/Gui.h"
#include "platform/os/Files.h"
#include "process/AppState.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 6;  // half of them with the window
constexpr int kTurnMs = 2;
constexpr double kTargetMs = 20;
constexpr int kSettleMs = 300;

struct Round {
  double longestMs = 0;
  double p99Ms = 0;
  long long pings = 0;
};

long long PingsSoFar() {
  return TextToInteger(HostTableGrid().CellText(1, 6));
}

Round MeasureRound(double seconds) {
  const long long before = PingsSoFar();
  std::vector<double> turns;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    const auto turn = Clock::now();
    gui::WaitWithEvents(kTurnMs);
    turns.push_back(std::chrono::duration<double, std::milli>(Clock::now() - turn).count());
  }
  std::sort(turns.begin(), turns.end());
  Round round;
  round.longestMs = turns.empty() ? 0 : turns.back();
  round.p99Ms = turns.empty() ? 0 : turns[turns.size() * 99 / 100];
  round.pings = PingsSoFar() - before;
  return round;
}

double Largest(const std::vector<Round>& rounds, double Round::*field) {
  double largest = 0;
  for (const Round& r : rounds) largest = std::max(largest, r.*field);
  return largest;
}

// The median of the rounds' longest turns: one turn that the machine's other
// work stretched does not decide it alone.
double MedianLongest(const std::vector<Round>& rounds) {
  std::vector<double> longest;
  for (const Round& r : rounds) longest.push_back(r.longestMs);
  std::sort(longest.begin(), longest.end());
  return longest.empty() ? 0 : longest[longest.size() / 2];
}

long long Pings(const std::vector<Round>& rounds) {
  long long pings = 0;
  for (const Round& r : rounds) pings += r.pings;
  return pings;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: history_window_bench [seconds in all, 60]\n");
    return 2;
  }
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("korvello-history-bench-" + std::to_string(std::rand()));
  std::filesystem::create_directories(dir);
  os::SetProgramDirectoryForTesting(dir.string());
  gui::Application application(argc, argv);
  MakeProgramStateForBench();
  LoadMainWindow();
  AppendHostRow("", "127.0.0.1");
  pingDelayMs = 5;

  gui::Toolbar toolbar = mainWindow.Get<gui::Toolbar>("工具条");
  toolbar.UserClick(kStartButton);
  gui::WaitWithEvents(500);  // the cycle under way before anything is measured

  std::vector<Round> withWindow, peer;
  int graphSamples = 0;
  for (int r = 0; r < kRounds; ++r) {
    const bool open = r % 2 == 0;
    // Opening and closing the window are not what is measured: the rounds
    // begin once it has settled.
    if (open) OpenHistoryWindow(1);
    gui::WaitWithEvents(kSettleMs);
    const Round round = MeasureRound(seconds / kRounds);
    if (open) {
      std::vector<gui::Window> windows = OpenHistoryWindows();
      if (!windows.empty()) {
        graphSamples = windows[0].Get<gui::Graph>("延迟图1").SampleCount();
        windows[0].Close();
      }
    }
    (open ? withWindow : peer).push_back(round);
    std::printf("round %d %-18s longest turn %6.2f ms, 99th percentile %5.2f ms, %lld pings\n",
                r + 1, open ? "with the window:" : "without (peer):", round.longestMs, round.p99Ms,
                round.pings);
    std::fflush(stdout);
  }

  toolbar.UserClick(kStopButton);
  while (IsTestCycleRunning()) gui::WaitWithEvents(1);
  const bool answered = HostTableGrid().CellTextColor(1, 4) == 0x8000;
  mainWindow.Close();
  gui::ProcessPendingEvents();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);

  const double with = MedianLongest(withWindow), without = MedianLongest(peer);
  const double half = seconds / 2;
  std::printf(
      "History window following 127.0.0.1, pinged with a pause of 5 ms (%.0f s each side; "
      "%s):\n",
      half, answered ? "the host answered" : "THE HOST DID NOT ANSWER");
  std::printf("  pings: %.1f a second with the window, %.1f without; the graph held %d\n",
              Pings(withWindow) / half, Pings(peer) / half, graphSamples);
  std::printf(
      "  longest GUI-thread turn, median of %d rounds: %.2f ms with the window (target < %.0f: "
      "%s)\n",
      kRounds / 2, with, kTargetMs, with < kTargetMs ? "met" : "missed");
  std::printf("  peer without the window %.2f ms; ratio with/without %.2f\n", without,
              without > 0 ? with / without : 0.0);
  std::printf("  longest turn of all rounds: %.2f ms with the window, %.2f ms without\n",
              Largest(withWindow, &Round::longestMs), Largest(peer, &Round::longestMs));
  std::printf("  99th percentile turn: %.2f ms with the window, %.2f ms without\n",
              Largest(withWindow, &Round::p99Ms), Largest(peer, &Round::p99Ms));
  return with < kTargetMs ? 0 : 1;
}
