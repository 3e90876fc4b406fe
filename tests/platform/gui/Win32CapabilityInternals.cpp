// The Win32 toolkit's answers to ToolkitInternals.h for the capabilities
// beyond the fixed windows, asked of the system itself: the tooltip
// control's text (TTM_GETTEXTW), the menu's items (GetMenuStringW) and what
// the graph draws (WM_PRINTCLIENT into a bitmap).
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "ToolkitInternals.h"
#include "Win32Printed.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/GridExtras.h"
#include "platform/os/win32/WideText.h"

namespace gui::test {
namespace {

HWND ControlHwnd(const Window& window, const Text& name) {
  for (const auto& control : window.Core()->controls)
    if (auto* view = dynamic_cast<win32::ControlWindow*>(control->view);
        view && control->name == name)
      return view->hwnd;
  return nullptr;
}

struct TipSearch {
  HWND list;
  HWND tip = nullptr;
};

// The tooltip control of this thread that has a tool of the list.
BOOL CALLBACK FindTip(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<TipSearch*>(data);
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (std::wstring(name) != TOOLTIPS_CLASSW) return TRUE;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  for (int i = 0; SendMessageW(hwnd, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)); ++i) {
    if (tool.hwnd == search->list) {
      search->tip = hwnd;
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

Text ToolTipShownAt(const Window& window, const Text& gridName, int row, int column) {
  HWND list = ControlHwnd(window, gridName);
  if (!list) return "no grid";
  // The mouse comes to the middle of the cell.
  RECT cell{};
  cell.top = column;
  cell.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETSUBITEMRECT, row - 1, reinterpret_cast<LPARAM>(&cell));
  if (column == 0) cell.right = cell.left + SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0);
  SendMessageW(list, WM_MOUSEMOVE, 0,
               MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  TipSearch search{list};
  EnumThreadWindows(GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&search));
  if (!search.tip) return "";
  wchar_t text[512] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = list;
  tool.uId = 1;
  tool.lpszText = text;
  SendMessageW(search.tip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
  return os::GbkFromWide(text);
}

std::vector<ShownMenuItem> ShownMenu() {
  std::vector<ShownMenuItem> items;
  HMENU menu = win32::MenuBeingShown();
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
    items.push_back({os::GbkFromWide(text), (state & (MF_GRAYED | MF_DISABLED)) == 0,
                     (state & MF_SEPARATOR) != 0});
  }
  return items;
}

DrawnGraph DrawGraph(const Window& window, const Text& graphName) {
  DrawnGraph drawn;
  HWND graph = ControlHwnd(window, graphName);
  if (!graph) return drawn;
  RECT client{};
  GetClientRect(graph, &client);
  const std::vector<DWORD> pixels = PrintedClient(graph, false);
  drawn.width = client.right;
  for (int x = 0; x < client.right; ++x) {
    bool lost = false;
    for (int y = 0; y < client.bottom; ++y) {
      const DWORD pixel = pixels[y * client.right + x] & 0xFFFFFF;  // 0x00RRGGBB
      lost = lost || pixel == 0xFF0000;
      if (pixel == 0x008000) ++drawn.replyPixels;
    }
    if (lost) drawn.lostColumns.push_back(x);
  }
  return drawn;
}

}  // namespace gui::test
