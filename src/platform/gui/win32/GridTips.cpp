// Tooltips over the grid's cells: a tooltip control of the list, whose text
// is asked for the cell under the mouse when it is about to show.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>
#include <windowsx.h>

#include "platform/gui/win32/GridExtras.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui::win32 {
namespace {

constexpr UINT_PTR kToolId = 1;
// Lines longer than this wrap; "\n" starts a new line in any case.
constexpr int kMaxTipWidth = 480;

}  // namespace

void CellTips::Enable(HWND list) {
  if (tip_) return;
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, list, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
  if (!tip_) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = list;
  tool.uId = kToolId;
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  GetClientRect(list, &tool.rect);
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, Scale(kMaxTipWidth));
}

bool CellTips::Message(HWND list, const detail::GridView& grid, UINT message, WPARAM wParam,
                       LPARAM lParam, LRESULT& result) {
  if (!tip_) return false;
  if (message == WM_NOTIFY) {
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    if (info->hdr.hwndFrom != tip_ || info->hdr.code != TTN_GETDISPINFOW) return false;
    // The empty text shows no tooltip.
    shown_ = WideFromGbk(grid.ToolTipText(hovered_.row, hovered_.column));
    info->lpszText = shown_.data();
    info->hinst = nullptr;
    result = 0;
    return true;
  }
  if (message < WM_MOUSEFIRST || message > WM_MOUSELAST) return false;
  if (message == WM_MOUSEMOVE) {
    const CellPlace cell = CellAtPoint(list, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    if (cell.row != hovered_.row || cell.column != hovered_.column) {
      // The tip shows again for the new cell once the mouse rests there.
      hovered_ = cell;
      SendMessageW(tip_, TTM_POP, 0, 0);
    }
  }
  MSG relayed{list, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  SendMessageW(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  return false;
}

}  // namespace gui::win32
