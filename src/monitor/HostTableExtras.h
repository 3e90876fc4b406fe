#pragma once
// What the host table offers beyond its fixed columns and handlers: a
// tooltip with each host's statistics, a double-click that opens the
// host's history window, and Ctrl+S in the main window that saves the
// whole table as a CSV file.

// Attaches them to the main window and its host table, before it is shown.
void AttachHostTableExtras();
