#include "monitor/HostTable.h"

#include "config/IniFile.h"
#include "grid/LayoutGrid.h"
#include "monitor/HostRecords.h"
#include "process/ActivityLog.h"
#include "process/AppState.h"

namespace {

// Appends the row of one host and gives its row number; its cells are not
// aligned yet.
int AppendHostCells(gui::Grid& grid, const Text& alias, const Text& host) {
  int r = grid.RowCount();
  grid.AppendRow(IntegerToText(r));
  grid.SetCellText(r, 1, alias);
  if (IsIPv4Literal(host)) {
    grid.SetCellText(r, 3, host);
    grid.SetCellText(r, 5, "真");
  } else {
    grid.SetCellText(r, 2, host);
    grid.SetCellText(r, 5, "假");
  }
  return r;
}

// The number and the counter columns are centred from the header down.
void CentreRowsUpTo(gui::Grid& grid, int r) {
  grid.SetAlignment(0, 0, r, 0, gui::Align::Center);
  grid.SetAlignment(0, 5, r, 8, gui::Align::Center);
}

}  // namespace

gui::Grid HostTableGrid() {
  return mainControls.hostTable;
}

void LoadHostTable() {
  gui::Grid grid = HostTableGrid();
  LayoutGrid(grid, kHostTableSpec);
  // The rows are gone, and their statistics and histories with them.
  HostTableRecords().Clear();
  // One reading of config.ini for all its keys, however many hosts it holds.
  IniReadBatch oneReading;
  std::vector<Text> aliases = TextSplit(configFile->KeyNames("list"), "\r\n");
  if (!aliases.empty()) {
    LogMessage("载入主机列表……");
    int r = 0;
    for (const Text& alias : aliases)
      r = AppendHostCells(grid, alias, configFile->ReadText("list", alias));
    // Once for all rows: the same rectangles as centring each row as it
    // comes, since every one of those runs from the header to the row.
    CentreRowsUpTo(grid, r);
  }
  pingDelayMs = configFile->ReadInt("config", "speed", 500);
}

void AppendHostRow(const Text& alias, const Text& host) {
  gui::Grid grid = HostTableGrid();
  CentreRowsUpTo(grid, AppendHostCells(grid, alias, host));
}

bool IsIPv4Literal(const Text& text) {
  std::vector<Text> parts = TextSplit(text, ".");
  if (parts.size() != 4) return false;
  for (const Text& part : parts) {
    int v = TextToInteger(part);
    if (IntegerToText(v) != part || v >= 256) return false;
  }
  return true;
}

void RenumberRows() {
  gui::Grid grid = HostTableGrid();
  for (int r = 1; r < grid.RowCount(); ++r) grid.SetCellText(r, 0, IntegerToText(r));
}
