// monitor_bench: run as root (it makes a network namespace of its own).
//
// 1. A pass over 127.0.0.1 ... 127.0.0.50, several times: the cost per host
//    of pingOnce (the capture, our console ping and the parse), of the
//    Debian "ping -c 1" run through the same capture, and of one ICMP echo
//    made in-process (the floor).
// 2. The real main window (offscreen) and the real test cycle over 500
//    loopback rows: the longest time the GUI thread went without handling
//    events during one pass.
//
// Everything runs inside a network namespace made here, whose resolver
// answers from its own hosts file only: no packet leaves the machine.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ProgramState.h"
#include "NetLab.h"
#include "app/MainWindow.h"
#include "monitor/ConsoleCapture.h"
#include "monitor/HostTable.h"
#include "monitor/PingReply.h"
#include "monitor/TestCycle.h"
#include "platform/gui/Gui.h"
#include "platform/os/Files.h"
#include "platform/os/Network.h"
#include "process/AppState.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPingHosts = 50;
constexpr int kRounds = 10;
constexpr int kTableRows = 500;
constexpr const char* kDebianPing = "/usr/bin/ping";

// The n-th loopback address from 127.0.0.1 on: 127.0.0.1 ... 127.0.1.244 ...
std::string LoopbackAddress(int n) {
  return "127.0." + std::to_string(n / 256) + "." + std::to_string(n % 256);
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <class F>
double Timed(F&& f) {
  auto start = Clock::now();
  f();
  return Milliseconds(Clock::now() - start);
}

// Per-host costs: the median of all single calls of each way, which a busy
// machine's stray delays do not move.
std::string PingCosts() {
  std::vector<double> ours, debian, floor;
  int oursAnswered = 0, debianAnswered = 0, floorAnswered = 0;
  // One of each first, so that nothing is measured cold.
  pingOnce("127.0.0.1");
  runAndCapture(std::string(kDebianPing) + " -c 1 127.0.0.1");
  os::PingAddress("127.0.0.1", 1000);
  // The three ways take turns host by host, so that the machine's load
  // falls on all of them alike.
  for (int round = 0; round < kRounds; ++round) {
    for (int n = 1; n <= kPingHosts; ++n) {
      const std::string address = LoopbackAddress(n);
      ours.push_back(Timed([&] { oursAnswered += pingOnce(address).replied; }));
      debian.push_back(Timed([&] {
        Text out = runAndCapture(std::string(kDebianPing) + " -c 1 " + address);
        debianAnswered += out.find(" 1 received") != Text::npos;
      }));
      floor.push_back(Timed([&] { floorAnswered += os::PingAddress(address, 1000) >= 0; }));
    }
  }
  const int pings = kRounds * kPingHosts;
  double o = Median(ours), d = Median(debian), f = Median(floor);
  char report[1024];
  std::snprintf(report, sizeof report,
                "Passes over 127.0.0.1 ... 127.0.0.%d, %d rounds, median per host:\n"
                "  pingOnce (capture + our ping + parse)   %7.3f ms   (%d/%d answered)\n"
                "  Debian ping -c 1, same capture          %7.3f ms   (%d/%d answered)\n"
                "  in-process ICMP echo (floor)            %7.3f ms   (%d/%d answered)\n"
                "  ours / Debian  %.2f   (target at most 1.20)\n"
                "  ours / floor   %.1f\n",
                kPingHosts, kRounds, o, oursAnswered, pings, d, debianAnswered, pings, f,
                floorAnswered, pings, o / d, o / f);
  return report;
}

// One pass of the real cycle over the rows while the GUI thread records the
// largest gap between two turns of a 1 ms wait with events.
std::string GuiGap() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char pattern[] = "/tmp/korvello-bench-XXXXXX";
  if (!mkdtemp(pattern)) return "no temporary directory\n";
  os::SetProgramDirectoryForTesting(pattern);
  int argc = 1;
  char name[] = "monitor_bench";
  char* argv[] = {name, nullptr};
  gui::Application application(argc, argv);
  MakeProgramStateForBench();
  LoadMainWindow();
  for (int n = 1; n <= kTableRows; ++n) AppendHostRow("", LoopbackAddress(n));
  pingDelayMs = 0;

  gui::Toolbar toolbar = mainWindow.Get<gui::Toolbar>("工具条");
  // Stopped at once, the cycle still makes its whole first pass.
  auto start = Clock::now();
  toolbar.UserClick(kStartButton);
  toolbar.UserClick(kStopButton);
  double longestGap = 0;
  auto last = Clock::now();
  while (IsTestCycleRunning()) {
    gui::WaitWithEvents(1);
    auto now = Clock::now();
    longestGap = std::max(longestGap, Milliseconds(now - last));
    last = now;
  }
  double pass = Milliseconds(Clock::now() - start);

  gui::Grid grid = mainWindow.Get<gui::Grid>("高级表格1");
  int answered = 0, named = 0;
  for (int r = 1; r < grid.RowCount(); ++r) {
    answered += grid.CellText(r, 6) == "1" && grid.CellTextColor(r, 4) == 0x8000;
    named += !grid.CellText(r, 2).empty();
  }
  mainWindow.Close();
  std::filesystem::remove_all(pattern);

  char report[512];
  std::snprintf(report, sizeof report,
                "Real cycle, one pass over %d loopback rows (offscreen main window):\n"
                "  pass %.0f ms (%.2f ms per row), %d rows answered, %d names looked up\n"
                "  longest GUI-thread gap without handling events  %.1f ms   (target under 50)\n",
                kTableRows, pass, pass / kTableRows, answered, named, longestGap);
  return report;
}

}  // namespace

int main() {
  netlab::Namespace ns;
  if (!ns.Ready()) {
    std::fprintf(stderr, "monitor_bench: %s\n", ns.Error().c_str());
    return 1;
  }
  std::string hosts = "127.0.0.1 localhost\n";
  for (int n = 2; n <= kTableRows; ++n)
    hosts += LoopbackAddress(n) + " kv-bench-" + std::to_string(n) + "\n";
  if (!ns.WriteEtcFile("hosts", hosts) || !ns.WriteEtcFile("nsswitch.conf", "hosts: files\n") ||
      !ns.WriteEtcFile("resolv.conf", "nameserver 127.0.0.1\n")) {
    std::fprintf(stderr, "monitor_bench: cannot write the namespace's files\n");
    return 1;
  }
  for (const auto& part : {PingCosts, GuiGap}) {
    auto report = netlab::RunInNamespace(ns.Name(), part);
    if (!report) {
      std::fprintf(stderr, "monitor_bench: a part failed inside the namespace\n");
      return 1;
    }
    std::fputs(report->c_str(), stdout);
  }
  return 0;
}
