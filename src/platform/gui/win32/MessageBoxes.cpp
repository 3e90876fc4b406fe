// Message boxes, shown on the GUI thread while the caller waits, and the
// hook that answers them instead in tests.
#include "platform/gui/MessageBoxes.h"

#include <windows.h>

#include <vector>

#include "platform/gui/Gui.h"
#include "platform/gui/WindowRegistry.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace {

HWND OwnerWindow(const Window* owner) {
  if (!owner || !owner->IsOpen()) return nullptr;
  return win32::HwndOf(*owner->Core());
}

}  // namespace

// Modal to every window of the program; the owner only places it. Without
// an owner the box is task modal, which disables every window of the
// thread; with one, the other windows are disabled here.
bool AskOnGui(const MessageRecord& record, const Window* owner) {
  bool answer = false;
  win32::CallOnGui([&] {
    if (auto hook = CurrentMessageHook()) {
      answer = hook(record);
      return;
    }
    HWND parent = OwnerWindow(owner);
    std::vector<HWND> disabled;
    if (parent) {
      for (const auto& window : detail::LiveWindows()) {
        HWND other = win32::HwndOf(*window);
        if (other != parent && IsWindowEnabled(other)) {
          EnableWindow(other, FALSE);
          disabled.push_back(other);
        }
      }
    }
    UINT style = record.question ? MB_YESNO | MB_ICONQUESTION : MB_OK | MB_TASKMODAL;
    if (!parent) style |= MB_TASKMODAL;
    const int result =
        MessageBoxW(parent, win32::WideFromGbk(record.text).c_str(),
                    win32::WideFromGbk(record.caption).c_str(), style | MB_SETFOREGROUND);
    for (HWND window : disabled)
      if (IsWindow(window)) EnableWindow(window, TRUE);
    answer = record.question ? result == IDYES : true;
  });
  return answer;
}

}  // namespace gui
