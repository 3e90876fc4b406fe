#pragma once
// What the user can do with the devices a search found, on the result grid
// of "搜索局域网": a double-click puts the device into the main window's host
// table; the right button opens a menu to add one or all of them, copy an
// address or a row, or export the rows as a CSV file; a tooltip tells the
// maker of the device's MAC address.

#include <vector>

#include "export/CsvText.h"
#include "platform/gui/Gui.h"

// Attaches the double-click, the context menu and the tooltip to the result
// grid of the search window `window`.
void AttachResultActions(const gui::Window& window, gui::Grid results);

// The result rows as the export writes them, the header first:
//   序号, 主机名, IP地址, MAC地址, 备注, 厂商
// 厂商 is the maker's name alone, empty when the tooltip names none (no MAC,
// a locally administered or unregistered one).
std::vector<CsvRow> ResultCsvRows(gui::Grid grid);
