#include "app/ToolbarCommands.h"

#include "app/MainWindow.h"
#include "config/IniFile.h"
#include "monitor/HostRecords.h"
#include "monitor/HostTable.h"
#include "monitor/TestCycle.h"
#include "process/ActivityLog.h"
#include "process/AppState.h"

void DeleteHostRow() {
  gui::Grid grid = HostTableGrid();
  int row = grid.CursorRow();
  // Without a cursor row there is no alias: row 0 is the header, and its
  // "别名" must not be taken for a saved host's alias.
  if (row > 0) {
    Text alias = grid.CellText(row, 1);
    if (!alias.empty()) configFile->DeleteKey("list", alias);
    int column = grid.CursorColumn();
    HostTableRecords().Drop(grid.RowKey(row));
    grid.DeleteRow(row);
    // The cursor keeps its row number, moves up from a deleted last row and
    // is gone with the last data row.
    int lastRow = grid.RowCount() - 1;
    if (lastRow >= 1) {
      grid.SetCursor(row <= lastRow ? row : lastRow, column);
    } else {
      grid.SetCursor(0, 0);
    }
  }
  RenumberRows();
}

void ReloadHostTable() {
  LoadHostTable();
  RenumberRows();
}

void StartTest() {
  if (HostTableGrid().RowCount() <= 1) {
    LogMessage("请先添加，需要测试的主机……");
    return;
  }
  testRunning = 1;
  mainControls.toolbar.SetButtonEnabled(kStartButton, false);
  mainControls.toolbar.SetButtonEnabled(kStopButton, true);
  LogMessage("开始测试……");
  StartTestCycle();
}

void StopTest() {
  // The cycle ends after the pass in hand; nothing waits for it.
  testRunning = 0;
  mainControls.toolbar.SetButtonEnabled(kStopButton, false);
  mainControls.toolbar.SetButtonEnabled(kStartButton, true);
  LogMessage("停止测试……");
}

void OnHostTableCursorMoved() {
  mainControls.toolbar.SetButtonEnabled(kDeleteButton, HostTableGrid().CursorRow() > 0);
}

void OnHostTableRightButton() {
  gui::Grid grid = HostTableGrid();
  int row = grid.CursorRow();
  int column = grid.CursorColumn();
  if (row <= 0 || column <= 0) return;
  if (!gui::SetClipboardText(grid.CellText(row, column))) return;
  LogMessage("已将 " + gui::ClipboardText() + "  复制到剪辑板中。");
}
