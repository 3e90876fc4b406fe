#include "monitor/MonitorCsv.h"

#include <cstdio>

#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/MomentText.h"

namespace {

// The host table's columns in the file; 5 (是否IP地址) is hidden.
constexpr int kVisibleColumns[] = {0, 1, 2, 3, 4, 6, 7, 8};
constexpr int kTableColumns = 9;

Text OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

Text OrEmpty(const std::optional<double>& value, Text (*format)(double)) {
  return value ? format(*value) : Text();
}

Text OrEmpty(const std::optional<os::LocalDateTime>& t) {
  return t ? DateTimeText(*t) : Text();
}

Text Whole(double value) {
  return NumberToText(value);
}

std::vector<Text> StatisticsFields(const std::optional<HostStatistics>& statistics) {
  if (!statistics || statistics->sent == 0) return std::vector<Text>(10);
  const HostStatistics& s = *statistics;
  return {IntegerToText(s.replies),         IntegerToText(s.lost),
          OneDecimal(s.LossPercent()),      OrEmpty(s.AverageMs(), OneDecimal),
          OrEmpty(s.lastReplyMs, Whole),    IntegerToText(s.currentFailures),
          IntegerToText(s.longestFailures), OrEmpty(s.lastReplyAt),
          OrEmpty(s.lastFailureAt),         OrEmpty(s.failingSince)};
}

std::vector<Text> VisibleCells(const std::vector<Text>& cells) {
  std::vector<Text> fields;
  for (int column : kVisibleColumns)
    fields.push_back(column < static_cast<int>(cells.size()) ? cells[column] : Text());
  return fields;
}

}  // namespace

CsvFieldRows HistoryCsvRows(const std::vector<PingRecord>& records) {
  CsvFieldRows rows{{"日期时间", "目标", "地址", "结果", "时间(MS)"}};
  for (const PingRecord& r : records)
    rows.push_back({DateTimeText(r.sample.time), r.target, r.address, r.resultText, r.timeText});
  return rows;
}

CsvFieldRows MonitorCsvRows(const std::vector<Text>& headerCells,
                            const std::vector<HostRowSnapshot>& rows) {
  std::vector<Text> header = VisibleCells(headerCells);
  for (const char* title :
       {"回复(次)", "丢失(次)", "丢包率(%)", "平均(MS)", "最近回复(MS)", "连续失败(次)",
        "最长连续失败(次)", "最近回复时间", "最近失败时间", "失败开始时间"})
    header.push_back(title);
  CsvFieldRows csv{header};
  for (const HostRowSnapshot& row : rows) {
    std::vector<Text> fields = VisibleCells(row.cells);
    for (Text& field : StatisticsFields(row.statistics)) fields.push_back(std::move(field));
    csv.push_back(std::move(fields));
  }
  return csv;
}

CsvFieldRows HostTableCsvRows() {
  gui::Grid grid = HostTableGrid();
  auto cellsOf = [&](int row) {
    std::vector<Text> cells;
    for (int column = 0; column < kTableColumns; ++column)
      cells.push_back(grid.CellText(row, column));
    return cells;
  };
  std::vector<HostRowSnapshot> rows;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const HostRecord* record = HostTableRecords().Find(grid.RowKey(row));
    rows.push_back({cellsOf(row), record ? std::optional(record->statistics) : std::nullopt});
  }
  return MonitorCsvRows(cellsOf(0), rows);
}

CsvFieldRows HostHistoryCsvRows(long long rowKey) {
  const HostRecord* record = HostTableRecords().Find(rowKey);
  return HistoryCsvRows(record ? record->history.RecordsAfter(0) : std::vector<PingRecord>());
}
