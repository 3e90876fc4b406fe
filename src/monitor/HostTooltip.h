#pragma once
// The tooltip of a host row: what the row's pings add up to, in three lines
// joined by "\n":
//   已测试 120 次，收到 118 次回复，丢失 2 次（1.7%）
//   平均 3.2 ms，最小 1 ms，最大 15 ms
//   最近回复 10:02:03，最近失败 09:58:41，连续失败 0 次
// and "尚未测试" for a row never tested. The count, the minimum and the
// maximum are the row's own cells, so the tooltip never disagrees with
// them (a time-out empties the minimum cell, and the tooltip then shows no
// minimum either). A part that has no value yet reads "无" ("平均 无",
// "最小 无", "最近回复 无", "最近失败 无"). While the host keeps failing the
// third line says since when: "连续失败 3 次（自 09:58:41 起）". Moments of
// another day carry their date ("5月3日 09:58:41").

#include "monitor/HostStatistics.h"
#include "text/Text.h"

// statistics: the row's record, or null when it has none.
Text HostTooltipText(const HostStatistics* statistics, const Text& countCell,
                     const Text& minimumCell, const Text& maximumCell,
                     const os::LocalDateTime& now);

// The tooltip of data row `row` of the host table as it stands now; empty
// for the header or a row that is not there. GUI thread only.
Text HostTableTooltip(int row);
