#include "monitor/HostTableExtras.h"

#include "export/CsvSave.h"
#include "monitor/HistoryWindow.h"
#include "monitor/HostTable.h"
#include "monitor/HostTooltip.h"
#include "monitor/MonitorCsv.h"
#include "process/AppState.h"

void AttachHostTableExtras() {
  gui::Grid grid = HostTableGrid();
  grid.OnToolTip([](int row, int) { return HostTableTooltip(row); });
  grid.OnDoubleClick([](int row, int) { OpenHistoryWindow(row); });
  mainWindow.OnShortcut("Ctrl+S", [] {
    SaveCsvThroughDialog("保存主机列表", "主机列表.csv", HostTableCsvRows, &mainWindow);
  });
}
