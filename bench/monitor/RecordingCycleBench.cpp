// recording_cycle_bench: what recording the statistics and history costs
// the test cycle.
//
// The real main window (offscreen) with 50 rows of 127.0.0.1, and the real
// cycle started and stopped through the toolbar, so that it makes one pass
// with our console ping of the build. Passes with recording on and off
// take turns, so that a busy machine weighs on both alike. Printed: the
// ratio of the fastest pass of each (the goal, at most 1.05, is on it: the
// fastest passes are the ones the machine's other work disturbed least),
// the ratio of the medians, the same for two sides that are both off (what
// the machine's unevenness alone gives), and the cost of recording one
// ping on its own. Loopback only:
// 127.0.0.1 is also what the reverse lookup of an address row asks for,
// which the hosts file answers.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "../ProgramState.h"
#include "app/MainWindow.h"
#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/TestCycle.h"
#include "platform/gui/Gui.h"
#include "platform/os/Files.h"
#include "process/AppState.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 50;
constexpr int kRounds = 24;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One whole pass: stopped at once, the cycle still makes its first pass.
double OnePassMs() {
  gui::Toolbar toolbar = mainWindow.Get<gui::Toolbar>("工具条");
  const auto start = Clock::now();
  toolbar.UserClick(kStartButton);
  toolbar.UserClick(kStopButton);
  while (IsTestCycleRunning()) gui::WaitWithEvents(1);
  return Milliseconds(Clock::now() - start);
}

// Recording one ping into a store of its own, apart from any ping.
double RecordingMicroseconds() {
  HostRecords records;
  const PingReply reply{"3", "64", "127.0.0.1", 1, "字节=32 时间=3ms TTL=64"};
  constexpr int kCalls = 200000;
  const auto start = Clock::now();
  for (int i = 0; i < kCalls; ++i)
    records.Record(i % kRows + 1, "127.0.0.1", reply, os::LocalNow());
  return Milliseconds(Clock::now() - start) * 1000 / kCalls;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char pattern[] = "/tmp/korvello-recording-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  os::SetProgramDirectoryForTesting(pattern);
  gui::Application application(argc, argv);
  MakeProgramStateForBench();
  LoadMainWindow();
  for (int n = 0; n < kRows; ++n) AppendHostRow("", "127.0.0.1");
  pingDelayMs = 0;

  OnePassMs();  // nothing measured cold
  // Three sides take turns, each first in every third round: recording on,
  // off, and off again. The last is the control: its ratio to "off" is what
  // the machine's own unevenness gives between two equal sides.
  const bool recordingOf[] = {true, false, false};
  std::vector<double> passes[3];
  for (int round = 0; round < kRounds; ++round) {
    for (int k = 0; k < 3; ++k) {
      const int side = (round + k) % 3;
      SetHostRecordingForBenchmark(recordingOf[side]);
      passes[side].push_back(OnePassMs());
    }
  }
  SetHostRecordingForBenchmark(true);

  gui::Grid grid = mainWindow.Get<gui::Grid>("高级表格1");
  int answered = 0;
  for (int r = 1; r < grid.RowCount(); ++r) answered += grid.CellTextColor(r, 4) == 0x8000;
  const HostRecord* record = HostTableRecords().Find(grid.RowKey(1));
  const long long recorded = record ? record->statistics.sent : 0;
  mainWindow.Close();
  std::filesystem::remove_all(pattern);

  double fastest[3], median[3];
  for (int side = 0; side < 3; ++side) {
    fastest[side] = *std::min_element(passes[side].begin(), passes[side].end());
    median[side] = Median(passes[side]);
  }
  const double recordUs = RecordingMicroseconds();
  std::printf(
      "Test cycle, one pass over %d rows of 127.0.0.1 (our console ping), %d passes each:\n", kRows,
      kRounds);
  const char* const names[] = {"recording on ", "recording off", "off (control)"};
  for (int side = 0; side < 3; ++side) {
    std::printf("  %s   fastest %7.1f ms, median %7.1f ms (%.2f ms a row)\n", names[side],
                fastest[side], median[side], median[side] / kRows);
  }
  std::printf("  ratio on/off of the fastest passes %.3f   (goal at most 1.05)\n",
              fastest[0] / fastest[1]);
  std::printf("  ratio on/off of the medians %.3f\n", median[0] / median[1]);
  std::printf("  control/off: fastest %.3f, medians %.3f   (the machine's unevenness)\n",
              fastest[2] / fastest[1], median[2] / median[1]);
  std::printf("  recording one ping alone: %.2f us (%.3f%% of a row's time)\n", recordUs,
              recordUs / 10 / (median[1] / kRows));
  std::printf("  last pass: %d of %d rows answered; row 1 has %lld pings recorded (%d expected)\n",
              answered, kRows, recorded, kRounds + 1);
  return 0;
}
