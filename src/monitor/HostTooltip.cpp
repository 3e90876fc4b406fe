#include "monitor/HostTooltip.h"

#include <cstdio>

#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/MomentText.h"

namespace {

Text OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

Text MillisecondsOrNone(const Text& cell) {
  return cell.empty() ? Text("无") : cell + " ms";
}

Text MomentOrNone(const std::optional<os::LocalDateTime>& t, const os::LocalDateTime& now) {
  return t ? MomentText(*t, now) : Text("无");
}

}  // namespace

Text HostTooltipText(const HostStatistics* statistics, const Text& countCell,
                     const Text& minimumCell, const Text& maximumCell,
                     const os::LocalDateTime& now) {
  if (!statistics || statistics->sent == 0) return "尚未测试";
  const HostStatistics& s = *statistics;
  const Text count = countCell.empty() ? IntegerToText(s.sent) : countCell;
  Text text = "已测试 " + count + " 次，收到 " + IntegerToText(s.replies) + " 次回复，丢失 " +
              IntegerToText(s.lost) + " 次（" + OneDecimal(s.LossPercent()) + "%）\n";

  const std::optional<double> average = s.AverageMs();
  text += "平均 " + (average ? OneDecimal(*average) + " ms" : Text("无")) + "，最小 " +
          MillisecondsOrNone(minimumCell) + "，最大 " + MillisecondsOrNone(maximumCell) + "\n";

  text += "最近回复 " + MomentOrNone(s.lastReplyAt, now) + "，最近失败 " +
          MomentOrNone(s.lastFailureAt, now) + "，连续失败 " + IntegerToText(s.currentFailures) +
          " 次";
  if (s.currentFailures > 0 && s.failingSince)
    text += "（自 " + MomentText(*s.failingSince, now) + " 起）";
  return text;
}

Text HostTableTooltip(int row) {
  gui::Grid grid = HostTableGrid();
  if (row < 1 || row >= grid.RowCount()) return Text();
  const HostRecord* record = HostTableRecords().Find(grid.RowKey(row));
  return HostTooltipText(record ? &record->statistics : nullptr, grid.CellText(row, 6),
                         grid.CellText(row, 7), grid.CellText(row, 8), os::LocalNow());
}
