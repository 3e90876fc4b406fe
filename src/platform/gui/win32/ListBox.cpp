// The list box: lines of text, inserted at an index.
#include <windows.h>

#include "platform/gui/Gui.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

// LBS_NOTIFY makes the list box send LBN_DBLCLK, which arrives in Command. LBS_NOINTEGRALHEIGHT
// keeps the given height instead of cutting it to whole lines.
class ListBoxWindow : public ControlWindow {
 public:
  ListBoxWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, L"LISTBOX",
              WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              WS_EX_CLIENTEDGE, parent, place, id);
  }
  // Only a double click raises the core's event; every other notification is ignored.
  void Command(int code, int) override {
    if (code == LBN_DBLCLK) Raise(core, &ControlCore::onEvent);
  }
  int Count() const { return static_cast<int>(SendMessageW(hwnd, LB_GETCOUNT, 0, 0)); }
};

}  // namespace

std::unique_ptr<ControlWindow> NewListBoxWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<ListBoxWindow>(parent, place, id);
}

}  // namespace win32

using win32::ListBoxWindow;
using win32::WithWidget;

// An index outside 0..count appends the line.
void ListBox::InsertItem(int index, const Text& text) {
  WithWidget<ListBoxWindow>(core_, [&](ListBoxWindow& l) {
    // For example, with 3 lines an index of 7 or -1 becomes 3, so the line goes last.
    if (index < 0 || index > l.Count()) index = l.Count();
    SendMessageW(l.hwnd, LB_INSERTSTRING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(win32::WideFromGbk(text).c_str()));
  });
}

void ListBox::Clear() {
  WithWidget<ListBoxWindow>(core_,
                            [](ListBoxWindow& l) { SendMessageW(l.hwnd, LB_RESETCONTENT, 0, 0); });
}

int ListBox::ItemCount() const {
  return WithWidget<ListBoxWindow>(core_, 0, [](ListBoxWindow& l) { return l.Count(); });
}

Text ListBox::ItemText(int index) const {
  return WithWidget<ListBoxWindow>(core_, Text(), [&](ListBoxWindow& l) {
    // An index outside the lines reads as empty text.
    if (index < 0 || index >= l.Count()) return Text();
    return win32::ItemTextOf(l.hwnd, LB_GETTEXTLEN, LB_GETTEXT, index);
  });
}

// Selects the line first and then takes the same path as a real double click, so handlers see that
// line as the selected one. An index outside the lines does nothing.
void ListBox::UserDoubleClick(int index) {
  WithWidget<ListBoxWindow>(core_, [&](ListBoxWindow& l) {
    if (index < 0 || index >= l.Count()) return;
    SendMessageW(l.hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    l.Command(LBN_DBLCLK, 0);
  });
}

}  // namespace gui
