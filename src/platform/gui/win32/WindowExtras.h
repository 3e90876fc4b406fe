#pragma once
// A window's timers and shortcuts as Win32's (WindowExtras.cpp): the window
// procedure hands on its timers and the loop its key messages.

#include <windows.h>

#include <memory>

#include "platform/gui/win32/Cores.h"

namespace gui::win32 {

// A WM_TIMER of the top-level window: runs the window's timer of that id.
void RaiseWindowTimer(const std::shared_ptr<detail::WindowCore>& window, UINT_PTR id);

// A message of the loop: a key pressed in one of our windows runs that
// window's shortcut for the keys held. True when a shortcut took it.
bool TakeShortcutKey(const MSG& msg);

}  // namespace gui::win32
