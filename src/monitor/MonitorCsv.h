#pragma once
// The rows of the monitor's CSV files, as GBK field texts with a header row
// first (export/CsvText.h makes the file's bytes of them).
//
// A host's history, oldest ping first:
//   日期时间, 目标, 地址, 结果, 时间(MS)
// The time field is empty for a ping that showed no reply time (a lost ping,
// whose 结果 says why), so that a chart of the column shows a gap there
// rather than a time of 0.
//
// The whole monitor, one row per host in table order: the visible columns
// of the host table (序号, 别名, 主机名/域名, IP, 结果, 测试(次), 最小(MS),
// 最大(MS); never the hidden 是否IP地址), then the host's statistics:
//   回复(次), 丢失(次), 丢包率(%), 平均(MS), 最近回复(MS), 连续失败(次),
//   最长连续失败(次), 最近回复时间, 最近失败时间, 失败开始时间
// The pings sent are the 测试(次) column itself. A statistic that has no
// value yet (no reply, no failure, a row never tested) is an empty field.

#include <optional>
#include <vector>

#include "monitor/HostHistory.h"
#include "monitor/HostStatistics.h"
#include "text/Text.h"

using CsvFieldRows = std::vector<std::vector<Text>>;

CsvFieldRows HistoryCsvRows(const std::vector<PingRecord>& records);

// One data row of the host table as it stood.
struct HostRowSnapshot {
  std::vector<Text> cells;  // columns 0 to 8
  std::optional<HostStatistics> statistics;
};

// headerCells: the table's header row (its column titles).
CsvFieldRows MonitorCsvRows(const std::vector<Text>& headerCells,
                            const std::vector<HostRowSnapshot>& rows);

// The same from the host table and its records as they stand now. GUI
// thread only.
CsvFieldRows HostTableCsvRows();
// The history of the row with that key; the header alone when it has none.
CsvFieldRows HostHistoryCsvRows(long long rowKey);
