#pragma once
// The latency history of one host: a small window of its own, without owner
// and not modal, that a double-click on a host row opens. It shows the
// row's statistics and a graph of its last 1,000 pings and follows them
// while the test cycle runs; "导出 CSV…" saves the pings it shows. Once
// the row is deleted or the table reloaded it says so and keeps what it
// had. It goes with the main window and never keeps the process alive.

#include <vector>

#include "monitor/HostHistory.h"
#include "platform/gui/Gui.h"

// How often an open window takes the pings recorded since its last look.
inline constexpr int kHistoryRefreshMs = 200;

// Opens the window of data row `row` of the host table, or brings the one
// already open for that host to the front. GUI thread only.
void OpenHistoryWindow(int row);

// The history windows open now.
std::vector<gui::Window> OpenHistoryWindows();

// What the graph draws for one ping: its local time in milliseconds from a
// midnight long ago (so that a day's change keeps the order), and the reply
// time, -1 for a lost ping.
gui::GraphSample GraphSampleOf(const HistorySample& sample);
