#pragma once
// The main window's toolbar commands (the buttons are in MainToolbar.cpp)
// and host-table handlers. All run on the GUI thread.

void DeleteHostRow();
void ReloadHostTable();
void StartTest();
void StopTest();

// Enables " 删 除 " on a data row, disables it on the header or no row.
void OnHostTableCursorMoved();
// Copies the cell at the cursor to the clipboard and logs it.
void OnHostTableRightButton();
