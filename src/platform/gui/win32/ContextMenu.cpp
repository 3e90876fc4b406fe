// Context menus of the grid: a menu of the provider's items at the mouse,
// on a grid whose right button has no handler.
#include <windows.h>
#include <windowsx.h>

#include "platform/gui/ContextMenus.h"
#include "platform/gui/win32/GridExtras.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

HMENU menuBeingShown = nullptr;  // GUI thread only

// Builds the menu and tracks it at the point until the user picks an item
// or leaves it; gives the index of the picked item, or -1. Item i has the
// command i + 1, as 0 is what tracking gives for none.
int PickAt(const std::vector<MenuItem>& items, HWND owner, POINT onScreen) {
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

bool OpenMenu(const std::shared_ptr<ControlCore>& core, HWND list, const CellPlace& cell,
              POINT onScreen) {
  if (!core || !core->alive.load()) return false;
  const std::vector<MenuItem> items = GridMenuItems(
      core->gridEvents, static_cast<bool>(core->onSecondEvent), cell.row, cell.column);
  if (!IsWorthShowing(items)) return false;
  const int picked = PickAt(items, GetAncestor(list, GA_ROOT), onScreen);
  // Events of a window that closed meanwhile are dropped, as all its events.
  if (core->alive.load()) RunPickedItem(items, picked);
  return true;
}

// The keyboard names the cursor cell and opens the menu there.
bool OpenMenuAtCursor(const std::shared_ptr<ControlCore>& core, HWND list) {
  if (!core) return false;
  const Grid grid(core);
  const int row = grid.CursorRow() > 0 ? grid.CursorRow() : kNoCell;
  const int column = row > 0 ? grid.CursorColumn() : kNoCell;
  return OpenMenu(core, list, {row, column}, CellOnScreen(list, row, column));
}

}  // namespace

HMENU MenuBeingShown() {
  return menuBeingShown;
}

bool OpenContextMenuAt(const std::weak_ptr<ControlCore>& core, HWND list, POINT client) {
  POINT onScreen = client;
  ClientToScreen(list, &onScreen);
  return OpenMenu(core.lock(), list, CellAtPoint(list, client), onScreen);
}

bool OpenContextMenu(const std::weak_ptr<ControlCore>& weak, HWND list, LPARAM screenPoint) {
  POINT onScreen{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  auto core = weak.lock();
  if (onScreen.x == -1 && onScreen.y == -1) return OpenMenuAtCursor(core, list);
  POINT client = onScreen;
  ScreenToClient(list, &client);
  return OpenMenu(core, list, CellAtPoint(list, client), onScreen);
}

bool TakeMenuKey(const std::weak_ptr<ControlCore>& weak, HWND list, UINT message, WPARAM key) {
  const bool pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (!pressed && message != WM_KEYUP && message != WM_SYSKEYUP) return false;
  const bool shifted = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (key != VK_APPS && !(key == VK_F10 && shifted)) return false;
  auto core = weak.lock();
  if (!core || !core->alive.load() || core->onSecondEvent || !core->gridEvents.contextMenu)
    return false;
  if (pressed) OpenMenuAtCursor(core, list);
  return true;
}

bool OpenCellMenu(const std::shared_ptr<ControlCore>& core, HWND list, int row, int column) {
  const Grid grid(core);
  const CellPlace cell{RowOrNoCell(row, grid.RowCount()),
                       ColumnOrNoCell(column, grid.ColumnCount())};
  return OpenMenu(core, list, cell, CellOnScreen(list, cell.row, cell.column));
}

}  // namespace win32

void Grid::OnContextMenu(std::function<std::vector<MenuItem>(int row, int column)> provider) {
  win32::CallOnGui([&] {
    if (core_ && core_->alive.load()) core_->gridEvents.contextMenu = std::move(provider);
  });
}

}  // namespace gui
