#pragma once
// The Qt side of carrying calls to the GUI thread (GuiThread.h).

#include "platform/gui/GuiThread.h"

namespace gui::qt {

using detail::CallOnGui;
using detail::HasLoopEnded;
using detail::OnGuiThread;
using detail::PostOnGui;

// Called on the GUI thread when the application object goes away.
void DeleteCallReceiver();

}  // namespace gui::qt
