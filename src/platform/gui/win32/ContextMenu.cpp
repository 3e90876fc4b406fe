// The grid's context menu as a popup menu; which items it has, and what
// runs when one is picked, is GridView's.
#include <windows.h>

#include "platform/gui/ContextMenus.h"
#include "platform/gui/win32/GridExtras.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui::win32 {
namespace {

HMENU menuBeingShown = nullptr;  // GUI thread only

}  // namespace

HMENU MenuBeingShown() {
  return menuBeingShown;
}

// Item i has the command i + 1, as 0 is what tracking gives for none.
int PickFromPopupMenu(const std::vector<MenuItem>& items, HWND owner, POINT onScreen) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].text.empty()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    AppendMenuW(menu, MF_STRING | (items[i].enabled ? MF_ENABLED : MF_GRAYED), i + 1,
                WideFromGbk(items[i].text).c_str());
  }
  menuBeingShown = menu;
  const int picked = PickFromMenu(items, [&] {
    return static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                           onScreen.x, onScreen.y, 0, owner, nullptr)) -
           1;
  });
  menuBeingShown = nullptr;
  DestroyMenu(menu);
  return picked;
}

bool IsMenuKey(UINT message, WPARAM key, bool& pressed) {
  pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (!pressed && message != WM_KEYUP && message != WM_SYSKEYUP) return false;
  const bool shifted = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  return key == VK_APPS || (key == VK_F10 && shifted);
}

}  // namespace gui::win32
