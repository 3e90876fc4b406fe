// Controls that only show something: the transparent label, the picture box
// and the shape (a flat rule).
#include <windows.h>

#include <algorithm>

#include "platform/gui/LabelFit.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/Pictures.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui::win32 {
namespace {

// Transparent: the window shows through. The label keeps the size its
// table gives it; a text too wide for it is drawn condensed (LabelFit.h),
// here, with its characters set closer, and otherwise by the static control.
class LabelWindow : public ControlWindow {
 public:
  LabelWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0, parent, place, id);
    Subclass();
  }
  void SetTextValue(const Text& text) override {
    text_ = text;
    // One line stands in the middle of the label's height; several lines
    // start at its top.
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    SetWindowLongPtrW(hwnd, GWL_STYLE,
                      OneLine() ? style | SS_CENTERIMAGE : style & ~SS_CENTERIMAGE);
    SetWindowTextOf(hwnd, text);
    Fit();
    // The old text is not painted over by a transparent label: the window
    // below draws the place again.
    RECT place{};
    GetWindowRect(hwnd, &place);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    InvalidateRect(GetParent(hwnd), &place, TRUE);
  }
  Text TextValue() const override { return text_; }
  void Placed(int, int) override { Fit(); }
  HBRUSH Colors(HDC dc) override {
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
  }

  bool Message(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    if (spacing_ == 0 || (message != WM_PAINT && message != WM_PRINTCLIENT)) return false;
    if (message == WM_PRINTCLIENT) {
      DrawCondensed(reinterpret_cast<HDC>(wParam));
    } else {
      PAINTSTRUCT paint;
      DrawCondensed(BeginPaint(hwnd, &paint));
      EndPaint(hwnd, &paint);
    }
    result = 0;
    return true;
  }

 private:
  bool OneLine() const { return text_.find('\n') == Text::npos; }

  // As the static control draws its text: SS_LEFT, SS_NOPREFIX, and for one
  // line SS_CENTERIMAGE.
  UINT DrawFlags() const {
    return DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK |
           (OneLine() ? DT_SINGLELINE | DT_VCENTER : 0);
  }

  // The spacing is set on a device context of our own or restored before
  // it is given back: others draw with it afterwards.
  void Fit() {
    RECT client{};
    GetClientRect(hwnd, &client);
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    const int saved = SaveDC(dc);
    SelectObject(dc, DialogFont());
    const std::wstring shown = WideFromGbk(text_);
    spacing_ = detail::CondensedSpacing(client.right, [&](int pixels) {
      SetTextCharacterExtra(dc, pixels);
      RECT needed{0, 0, 0, 0};
      DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &needed,
                DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
      return static_cast<int>(needed.right);  // the longest line
    });
    RestoreDC(dc, saved);
    ReleaseDC(hwnd, dc);
    InvalidateRect(hwnd, nullptr, TRUE);
  }

  void DrawCondensed(HDC dc) {
    RECT client{};
    GetClientRect(hwnd, &client);
    const int saved = SaveDC(dc);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(hwnd)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SelectObject(dc, DialogFont());
    SetTextCharacterExtra(dc, spacing_);
    const std::wstring shown = WideFromGbk(text_);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &client, DrawFlags());
    RestoreDC(dc, saved);
  }

  Text text_;
  int spacing_ = 0;
};

// The largest square that fits, taken from the closest size of the icon.
class PictureBoxWindow : public ControlWindow {
 public:
  PictureBoxWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, L"STATIC", SS_OWNERDRAW, 0, parent, place, id);
  }
  ~PictureBoxWindow() override {
    if (icon_) DestroyIcon(icon_);
  }
  void SetTextValue(const Text& name) override { SetPicture(name); }
  Text TextValue() const override { return name_; }

  void SetPicture(const Text& name) {
    if (icon_) DestroyIcon(icon_);
    RECT client{};
    GetClientRect(hwnd, &client);
    const int side = std::min(client.right, client.bottom);
    icon_ = LoadPicture(name, side);
    name_ = icon_ ? name : Text();
    InvalidateRect(hwnd, nullptr, TRUE);
  }

  void DrawItem(const DRAWITEMSTRUCT& item) override {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (!icon_) return;
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int side = std::min(width, height);
    DrawIconEx(item.hDC, item.rcItem.left + (width - side) / 2,
               item.rcItem.top + (height - side) / 2, icon_, side, side, 0, nullptr, DI_NORMAL);
  }

 private:
  HICON icon_ = nullptr;
  Text name_;
};

class ShapeWindow : public ControlWindow {
 public:
  ShapeWindow(HWND parent, const RECT& place, int id) {
    const bool across = place.right - place.left >= place.bottom - place.top;
    MakeChild(this, L"STATIC", across ? SS_ETCHEDHORZ : SS_ETCHEDVERT, 0, parent, place, id);
  }
};

}  // namespace

std::unique_ptr<ControlWindow> NewLabelWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<LabelWindow>(parent, place, id);
}
std::unique_ptr<ControlWindow> NewPictureBoxWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<PictureBoxWindow>(parent, place, id);
}
std::unique_ptr<ControlWindow> NewShapeWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<ShapeWindow>(parent, place, id);
}

}  // namespace gui::win32
