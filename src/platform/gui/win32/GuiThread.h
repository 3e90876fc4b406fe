#pragma once
// The Win32 side of carrying calls to the GUI thread (GuiThread.h): a
// message-only window of the GUI thread receives each call as a sent message.

#include "platform/gui/GuiThread.h"

namespace gui::win32 {

using detail::CallOnGui;
using detail::HasLoopEnded;
using detail::OnGuiThread;
using detail::PostOnGui;

// Called on the GUI thread when the application object goes away.
void DestroyCallWindow();
// The call window (GUI thread), e.g. as the clipboard's owner; null when none.
void* CallWindowHandle();

}  // namespace gui::win32
