#pragma once
// The windows of the process, for ending the loop and for shutting down.

#include <memory>
#include <vector>

#include "platform/gui/Cores.h"

namespace gui::detail {

void RegisterWindow(const std::shared_ptr<WindowCore>& window);
// Windows not closed yet, in the order they were made.
std::vector<std::shared_ptr<WindowCore>> LiveWindows();
// Windows shown and not closed yet.
int OpenWindowCount();
// Makes the window's handles and its controls' handles do nothing from now
// on, and drops every handler (which may hold handles of the window).
void MarkClosed(WindowCore& window);
// At shutdown: every window still there goes away without its closed event.
void DestroyAllWindows();

// Each toolkit: ends Run's loop when no window is open any more (GUI thread).
void EndLoopIfNoWindowIsOpen();
// Each toolkit: destroys the system's windows of these closed windows, at
// shutdown (oldest first in the list; owned windows come after their owners).
void DestroyNativeWindows(const std::vector<std::shared_ptr<WindowCore>>& windows);

}  // namespace gui::detail
