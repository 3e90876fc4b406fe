#pragma once
// The window object of each kind of control, made for a window's control table.

#include <windows.h>

#include <memory>

#include "platform/gui/Gui.h"
#include "platform/gui/win32/Cores.h"

namespace gui::win32 {

// Every control gets a child window of parent at place (screen pixels) with
// the given id; null when the kind is unknown or the window cannot be made.
std::unique_ptr<ControlWindow> CreateControlWindow(ControlKind kind, HWND parent, const RECT& place,
                                                   int id);

// A child window of the given class with our font, attached to control.
HWND MakeChild(ControlWindow* control, const wchar_t* className, DWORD style, DWORD exStyle,
               HWND parent, const RECT& place, int id);

}  // namespace gui::win32
