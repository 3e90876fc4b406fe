// The progress bar: a position out of a maximum, drawn without text.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>

#include "platform/gui/ControlViews.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"

namespace gui::win32 {
namespace {

class ProgressBarWindow : public ControlWindow, public detail::ProgressBarView {
 public:
  ProgressBarWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, PROGRESS_CLASSW, 0, 0, parent, place, id);
    ShowProgress();
  }

 protected:
  // The system's bar keeps a range of at least 1, which draws 0 as empty.
  void ShowProgress(int maximum, int position) override {
    SendMessageW(hwnd, PBM_SETRANGE32, 0, std::max(maximum, 1));
    SendMessageW(hwnd, PBM_SETPOS, static_cast<WPARAM>(position), 0);
  }
  using ProgressBarView::ShowProgress;
};

}  // namespace

std::unique_ptr<ControlWindow> NewProgressBarWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<ProgressBarWindow>(parent, place, id);
}

}  // namespace gui::win32
