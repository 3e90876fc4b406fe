#include "lan/LanResultActions.h"

#include "export/CsvSave.h"
#include "lan/MacVendor.h"
#include "monitor/AddHostWindow.h"
#include "monitor/HostTable.h"
#include "process/AppState.h"

namespace {

// Columns of a result row.
constexpr int kNameColumn = 1;
constexpr int kAddressColumn = 2;
constexpr int kMacColumn = 3;

const Text kExportTitle = "导出结果";
const Text kExportName = "局域网搜索结果.csv";

bool IsResultRow(const gui::Grid& grid, int row) {
  return row >= 1 && row < grid.RowCount();
}

// A row is ready to add once its worker has written the address (the cells
// of a row are written one after another while the search runs).
bool CanAddRow(const gui::Grid& grid, int row) {
  return mainWindow.IsOpen() && IsResultRow(grid, row) &&
         !grid.CellText(row, kAddressColumn).empty();
}

// Adds the row's device to the host table as the add-host window does
// (never saved to config.ini); false when its address is there already.
bool AddRowToHostTable(const gui::Grid& grid, int row) {
  const Text address = grid.CellText(row, kAddressColumn);
  if (HostExists(address)) return false;
  AppendHostRow(grid.CellText(row, kNameColumn), address);
  return true;
}

void AddRow(const gui::Window& window, const gui::Grid& grid, int row) {
  // The main window may have been closed while this one stayed open.
  if (!CanAddRow(grid, row)) return;
  if (!AddRowToHostTable(grid, row)) gui::ShowMessage("要测试的主机已存在", "信息：", &window);
}

void AddAllRows(const gui::Window& window, const gui::Grid& grid) {
  if (!mainWindow.IsOpen()) return;
  int added = 0, present = 0;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (!CanAddRow(grid, row)) continue;
    if (AddRowToHostTable(grid, row)) {
      ++added;
    } else {
      ++present;
    }
  }
  gui::ShowMessage("已添加到主机列表：" + IntegerToText(added) + " 个；已在主机列表中：" +
                       IntegerToText(present) + " 个",
                   "信息：", &window);
}

void Copy(const gui::Window& window, const Text& text) {
  if (!gui::SetClipboardText(text))
    gui::ShowMessage("无法复制：剪贴板正被其他程序使用", "信息：", &window);
}

// The cells of the row in the columns the grid shows, joined by tabs.
Text VisibleCells(const gui::Grid& grid, int row) {
  Text line;
  bool first = true;
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    if (grid.ColumnWidth(column) <= 0) continue;
    if (!first) line += "\t";
    line += grid.CellText(row, column);
    first = false;
  }
  return line;
}

std::vector<gui::MenuItem> ResultMenu(const gui::Window& window, const gui::Grid& grid, int row) {
  const bool anyRow = grid.RowCount() > 1;
  std::vector<gui::MenuItem> items;
  if (IsResultRow(grid, row)) {
    const Text address = grid.CellText(row, kAddressColumn);
    const Text mac = grid.CellText(row, kMacColumn);
    items.push_back({"添加到主机列表", CanAddRow(grid, row),
                     [window, grid, row] { AddRow(window, grid, row); }});
    items.push_back(
        {"全部添加到主机列表", mainWindow.IsOpen(), [window, grid] { AddAllRows(window, grid); }});
    items.push_back({"", false, nullptr});
    items.push_back(
        {"复制 IP 地址", !address.empty(), [window, address] { Copy(window, address); }});
    items.push_back({"复制 MAC 地址", !mac.empty(), [window, mac] { Copy(window, mac); }});
    items.push_back(
        {"复制整行", true, [window, line = VisibleCells(grid, row)] { Copy(window, line); }});
  } else {
    items.push_back({"全部添加到主机列表", anyRow && mainWindow.IsOpen(),
                     [window, grid] { AddAllRows(window, grid); }});
  }
  items.push_back({"", false, nullptr});
  items.push_back({"导出结果…", anyRow, [window, grid] {
                     SaveCsvThroughDialog(
                         kExportTitle, kExportName, [grid] { return ResultCsvRows(grid); },
                         &window);
                   }});
  return items;
}

}  // namespace

void AttachResultActions(const gui::Window& window, gui::Grid grid) {
  // The handlers hold the window's handle; closing the window drops them.
  grid.OnDoubleClick([window, grid](int row, int) { AddRow(window, grid, row); });
  grid.OnContextMenu([window, grid](int row, int) { return ResultMenu(window, grid, row); });
  grid.OnToolTip(
      [grid](int row, int) { return DescribeMacVendor(grid.CellText(row, kMacColumn)); });
}

std::vector<CsvRow> ResultCsvRows(gui::Grid grid) {
  std::vector<CsvRow> rows{{"序号", "主机名", "IP地址", "MAC地址", "备注", "厂商"}};
  for (int row = 1; row < grid.RowCount(); ++row) {
    CsvRow fields;
    for (int column = 0; column <= 4; ++column) fields.push_back(grid.CellText(row, column));
    fields.push_back(MacVendorName(grid.CellText(row, kMacColumn)));
    rows.push_back(std::move(fields));
  }
  return rows;
}
