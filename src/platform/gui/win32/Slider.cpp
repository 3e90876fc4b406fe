// The slider: a trackbar whose stored values the layer keeps (ControlViews.h).
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>

#include "platform/gui/ControlViews.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"

namespace gui {
namespace win32 {
namespace {

class SliderWindow : public ControlWindow, public detail::SliderView {
 public:
  SliderWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_NOTICKS | TBS_BOTH, 0, parent,
              place, id);
    SetRange(0, 100);
    Subclass();
  }

  // The keys move the thumb here, so that each one is told also when the
  // thumb is already at the end it goes to.
  bool Message(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    if (message == WM_KEYDOWN && KeyMove(static_cast<int>(wParam))) {
      result = 0;
      return true;
    }
    if (message == WM_KEYUP && KeyCode(static_cast<int>(wParam)) >= 0) {
      Scrolled(TB_ENDTRACK);
      result = 0;
      return true;
    }
    return false;
  }

  // The scroll code of a key; -1 for a key that moves nothing.
  static int KeyCode(int key) {
    switch (key) {
      case VK_HOME:
        return TB_TOP;
      case VK_END:
        return TB_BOTTOM;
      case VK_LEFT:
      case VK_UP:
        return TB_LINEUP;
      case VK_RIGHT:
      case VK_DOWN:
        return TB_LINEDOWN;
      case VK_PRIOR:
        return TB_PAGEUP;
      case VK_NEXT:
        return TB_PAGEDOWN;
      default:
        return -1;
    }
  }

  bool KeyMove(int key) {
    const int code = KeyCode(key);
    if (code < 0) return false;
    const int line = static_cast<int>(SendMessageW(hwnd, TBM_GETLINESIZE, 0, 0));
    const int page = static_cast<int>(SendMessageW(hwnd, TBM_GETPAGESIZE, 0, 0));
    int place = Thumb();
    switch (code) {
      case TB_TOP:
        place = RangeMin();
        break;
      case TB_BOTTOM:
        place = RangeMax();
        break;
      case TB_LINEUP:
        place -= line;
        break;
      case TB_LINEDOWN:
        place += line;
        break;
      case TB_PAGEUP:
        place -= page;
        break;
      default:
        place += page;
        break;
    }
    SendMessageW(hwnd, TBM_SETPOS, TRUE, std::clamp(place, RangeMin(), RangeMax()));
    Scrolled(code);
    return true;
  }

  // Every scroll notification but the end of a move stores the thumb's
  // place and raises the event, also when the thumb stays where it was
  // (Home at the minimum stores the minimum).
  void Scrolled(int code) override {
    if (code == TB_ENDTRACK) return;
    StoreThumb(Thumb());
    Raise(core, &ControlCore::onEvent);
  }

  int Thumb() const { return static_cast<int>(SendMessageW(hwnd, TBM_GETPOS, 0, 0)); }
  int RangeMin() const { return static_cast<int>(SendMessageW(hwnd, TBM_GETRANGEMIN, 0, 0)); }
  int RangeMax() const { return static_cast<int>(SendMessageW(hwnd, TBM_GETRANGEMAX, 0, 0)); }

 protected:
  void ShowRange(int minimum, int maximum) override {
    SendMessageW(hwnd, TBM_SETRANGEMIN, FALSE, minimum);
    SendMessageW(hwnd, TBM_SETRANGEMAX, TRUE, maximum);
  }

  void ShowThumb(int place) override { SendMessageW(hwnd, TBM_SETPOS, TRUE, place); }
};

}  // namespace

std::unique_ptr<ControlWindow> NewSliderWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<SliderWindow>(parent, place, id);
}

}  // namespace win32

using win32::SliderWindow;
using win32::WithWidget;

void Slider::SetSteps(int pageStep, int lineStep) {
  WithWidget<SliderWindow>(core_, [&](SliderWindow& s) {
    SendMessageW(s.hwnd, TBM_SETPAGESIZE, 0, pageStep);
    SendMessageW(s.hwnd, TBM_SETLINESIZE, 0, lineStep);
  });
}

int Slider::PageStep() const {
  return WithWidget<SliderWindow>(core_, 0, [](SliderWindow& s) {
    return static_cast<int>(SendMessageW(s.hwnd, TBM_GETPAGESIZE, 0, 0));
  });
}

int Slider::LineStep() const {
  return WithWidget<SliderWindow>(core_, 0, [](SliderWindow& s) {
    return static_cast<int>(SendMessageW(s.hwnd, TBM_GETLINESIZE, 0, 0));
  });
}

int Slider::ThumbPosition() const {
  return WithWidget<SliderWindow>(core_, 0, [](SliderWindow& s) { return s.Thumb(); });
}

// The thumb goes where the user can put it: inside the range. A drag takes
// the thumb (one notification), moves it when the place differs (another
// one), lets it go (another one) and ends.
void Slider::UserMoveThumb(int value) {
  WithWidget<SliderWindow>(core_, [&](SliderWindow& s) {
    const int place = std::clamp(value, s.RangeMin(), s.RangeMax());
    s.Scrolled(TB_THUMBTRACK);
    if (place != s.Thumb()) {
      SendMessageW(s.hwnd, TBM_SETPOS, TRUE, place);
      s.Scrolled(TB_THUMBTRACK);
    }
    s.Scrolled(TB_THUMBPOSITION);
    s.Scrolled(TB_ENDTRACK);
  });
}

void Slider::UserClickThumb() {
  WithWidget<SliderWindow>(core_, [](SliderWindow& s) {
    s.Scrolled(TB_THUMBTRACK);
    s.Scrolled(TB_THUMBPOSITION);
    s.Scrolled(TB_ENDTRACK);
  });
}

void Slider::UserPressKey(int keyCode) {
  WithWidget<SliderWindow>(core_, [&](SliderWindow& s) {
    SendMessageW(s.hwnd, WM_KEYDOWN, static_cast<WPARAM>(keyCode), 1);
    if (IsWindow(s.hwnd)) SendMessageW(s.hwnd, WM_KEYUP, static_cast<WPARAM>(keyCode), 0xC0000001);
  });
}

}  // namespace gui
