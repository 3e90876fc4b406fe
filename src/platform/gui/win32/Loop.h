#pragma once
// The Win32 loop (Application.cpp) and the windows it hands keys to.

#include <windows.h>

namespace gui::win32 {

// True when hwnd is the top-level window of one of our windows.
bool IsOurWindow(HWND hwnd);

// Handles what is queued now, or waits for something and handles it; true
// once the main loop has been asked to end.
void PumpAvailable();
void PumpOrWait();
bool ExitRequested();

}  // namespace gui::win32
