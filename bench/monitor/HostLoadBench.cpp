// host_load_bench: how the start and " 刷 新 " grow with the saved hosts, on
// Linux (Qt, offscreen) and on Windows (Win32, under Wine on a display).
//
// For 0, 1,000, 2,000, 4,000 and 10,000 hosts in config.ini: the time from
// creating the main window to its shown table, with the file saved a minute
// before and with the file written just now (the first start after a host
// was saved), then the time of " 刷 新 " on it. Each start is given against
// the start with none measured here, and per host against the 1,000-host
// run: a linear load keeps that ratio near 1. The cases alternate over a few
// rounds and each figure is the median of its rounds.
//
// This times the window inside a running process; bench/windows/start-bench.sh
// times whole program starts, where the start with none also holds the
// process start.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../ProgramState.h"
#include "app/MainWindow.h"
#include "app/ToolbarCommands.h"
#include "platform/gui/Gui.h"
#include "platform/os/Files.h"
#include "process/AppState.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
const int kHostCounts[] = {0, 1000, 2000, 4000, 10000};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The file as the benchmark of program starts writes it. Saved: its time is
// a minute back, as that of a file saved before the program started.
void WriteHosts(const fs::path& file, int hosts, bool saved) {
  std::string content = "[list]\r\n";
  for (int i = 1; i <= hosts; ++i) {
    content += "host" + std::to_string(i) + "=10." + std::to_string(i / 65536) + "." +
               std::to_string(i / 256 % 256) + "." + std::to_string(i % 256) + "\r\n";
  }
  content += "[config]\r\nspeed=500\r\n";
  std::ofstream(file, std::ios::binary) << content;
  if (saved) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(1));
}

struct Run {
  double startMs = 0, freshStartMs = 0, reloadMs = 0;
  bool complete = true;
};

bool TableComplete(gui::Grid& grid, int hosts) {
  if (grid.RowCount() != hosts + 1) return false;
  if (hosts == 0) return true;
  return grid.CellText(hosts, 1) == "host" + std::to_string(hosts) &&
         grid.CellAlignment(hosts, 0) == gui::Align::Center &&
         grid.CellAlignment(hosts, 8) == gui::Align::Center;
}

// Opens the main window on the file as it stands: the time to its shown
// table, and whether the table holds every host.
double TimedStart(int hosts, bool& complete) {
  auto start = Clock::now();
  LoadMainWindow();
  gui::ProcessPendingEvents();
  double ms = Milliseconds(Clock::now() - start);
  gui::Grid grid = mainWindow.Get<gui::Grid>("高级表格1");
  complete = complete && TableComplete(grid, hosts);
  return ms;
}

void CloseMainWindow() {
  mainWindow.Close();
  gui::ProcessPendingEvents();
}

Run Measure(const fs::path& directory, int hosts) {
  Run run;
  const fs::path file = directory / "config.ini";
  WriteHosts(file, hosts, false);
  run.freshStartMs = TimedStart(hosts, run.complete);
  CloseMainWindow();

  WriteHosts(file, hosts, true);
  run.startMs = TimedStart(hosts, run.complete);
  auto start = Clock::now();
  mainWindow.Get<gui::Toolbar>("工具条").UserClick(kReloadButton);
  gui::ProcessPendingEvents();
  run.reloadMs = Milliseconds(Clock::now() - start);
  gui::Grid grid = mainWindow.Get<gui::Grid>("高级表格1");
  run.complete = run.complete && TableComplete(grid, hosts);
  CloseMainWindow();
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

fs::path NewWorkDirectory() {
  std::random_device random;
  for (;;) {
    fs::path directory =
        fs::temp_directory_path() / ("korvello-host-load-" + std::to_string(random()));
    if (fs::create_directory(directory)) return directory;
  }
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
  const fs::path directory = NewWorkDirectory();
  os::SetProgramDirectoryForTesting(directory.string());
  gui::Application application(argc, argv);
  MakeProgramStateForBench();

  Measure(directory, 100);  // the first window pays for the toolkit's start
  const size_t cases = std::size(kHostCounts);
  std::vector<std::vector<Run>> rounds(cases);
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < cases; ++i) rounds[i].push_back(Measure(directory, kHostCounts[i]));
  }
  fs::remove_all(directory);

  struct Figures {
    int hosts;
    double start, fresh, reload, startAgainstNone;
    bool complete;
  };
  std::vector<Figures> figures;
  for (size_t i = 0; i < cases; ++i) {
    Figures f{kHostCounts[i], 0, 0, 0, 0, true};
    std::vector<double> start, fresh, reload, againstNone;
    for (int round = 0; round < kRounds; ++round) {
      const Run& r = rounds[i][round];
      start.push_back(r.startMs);
      fresh.push_back(r.freshStartMs);
      reload.push_back(r.reloadMs);
      againstNone.push_back(r.startMs / rounds[0][round].startMs);
      f.complete = f.complete && r.complete;
    }
    f.start = Median(start);
    f.fresh = Median(fresh);
    f.reload = Median(reload);
    f.startAgainstNone = Median(againstNone);
    figures.push_back(f);
  }

  const Figures& base = figures[1];  // 1,000 hosts
  auto perHost = [](double ms, int hosts) { return ms * 1000 / hosts; };
  std::printf(
      "Saved hosts to a shown main window (a minute-old file; then one written just now), then\n"
      "reloaded (toolbar position 2); medians of %d rounds:\n",
      kRounds);
  std::printf(
      "  hosts   start ms  x none  us/host  ratio   just written ms   reload ms  us/host  ratio\n");
  bool complete = true;
  for (const Figures& f : figures) {
    if (f.hosts == 0) {
      std::printf("  %5d   %8.1f  %6.2f        -      -   %15.1f   %9.1f        -      -%s\n",
                  f.hosts, f.start, 1.0, f.fresh, f.reload, f.complete ? "" : "  INCOMPLETE");
    } else {
      const double startPer = perHost(f.start, f.hosts);
      const double reloadPer = perHost(f.reload, f.hosts);
      std::printf("  %5d   %8.1f  %6.2f  %7.1f  %5.2f   %15.1f   %9.1f  %7.1f  %5.2f%s\n", f.hosts,
                  f.start, f.startAgainstNone, startPer, startPer / perHost(base.start, base.hosts),
                  f.fresh, f.reload, reloadPer, reloadPer / perHost(base.reload, base.hosts),
                  f.complete ? "" : "  INCOMPLETE");
    }
    complete = complete && f.complete;
  }
  std::printf(
      "  (x none: the start against the start with none of the same round; ratio: time per host\n"
      "  against the 1000-host run. Targets: 10000 hosts in at most 1 s, ratio near 1; a whole\n"
      "  program start with 10000 hosts in at most 3 times one with none: start-bench.sh)\n");
  return complete ? 0 : 1;
}
