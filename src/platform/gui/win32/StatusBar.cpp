// The status bar: the system's bar with parts (ControlViews.h keeps their
// widths and texts), docked below across the whole width.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <vector>

#include "platform/gui/ControlViews.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui::win32 {
namespace {

class StatusBarWindow : public ControlWindow, public detail::StatusBarView {
 public:
  StatusBarWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, STATUSCLASSNAMEW, CCS_BOTTOM, 0, parent, place, id);
    SetParts({-1});
  }

  void SetTextValue(const Text& text) override { SetPart(0, text); }
  Text TextValue() const override { return Part(0); }

  // The part that takes the rest follows the width.
  void ParentResized(int, int) override {
    SendMessageW(hwnd, WM_SIZE, 0, 0);
    SetParts(Widths());
  }

 protected:
  // The bar wants right edges; a part of -1 gets what the others leave.
  void ShowParts(const std::vector<int>& widths) override {
    RECT bar{};
    GetClientRect(hwnd, &bar);
    int fixed = 0;
    for (int width : widths)
      if (width >= 0) fixed += Scale(width);
    const int rest = std::max(0, static_cast<int>(bar.right) - fixed);
    std::vector<int> edges;
    int edge = 0;
    for (int width : widths) {
      edge += width >= 0 ? Scale(width) : rest;
      edges.push_back(edge);
    }
    if (widths.back() < 0) edges.back() = -1;
    SendMessageW(hwnd, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  }

  void ShowPart(int part, const Text& text) override {
    SendMessageW(hwnd, SB_SETTEXTW, static_cast<WPARAM>(part),
                 reinterpret_cast<LPARAM>(WideFromGbk(text).c_str()));
  }
};

}  // namespace

std::unique_ptr<ControlWindow> NewStatusBarWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<StatusBarWindow>(parent, place, id);
}

}  // namespace gui::win32
