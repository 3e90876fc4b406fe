// The combo box: a drop-down list; only a user's choice raises its event
// (CB_SETCURSEL from code sends no notification).
#include <windows.h>

#include "platform/gui/Gui.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

// The height a table gives is the closed box; the list drops below it.
constexpr int kListHeight = 200;

// Its only event is onEvent, raised through Command for CBN_SELCHANGE.
class ComboBoxWindow : public ControlWindow {
 public:
  // A combo box's window height includes its drop-down list, so the window is made kListHeight
  // taller: place top 100, bottom 124 gives a window down to 324. CBS_DROPDOWNLIST allows only
  // choosing from the list, not typing.
  ComboBoxWindow(HWND parent, const RECT& place, int id) {
    RECT withList = place;
    withList.bottom += kListHeight;
    MakeChild(this, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, parent, withList,
              id);
  }
  void Command(int code, int) override {
    // Other notification codes are ignored; UserSelect calls this itself because CB_SETCURSEL
    // sends no notification.
    if (code == CBN_SELCHANGE) Raise(core, &ControlCore::onEvent);
  }
  int Count() const { return static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0)); }
  Text Item(int index) const {
    // Selected() gives -1 when nothing is selected, so TextValue is then empty.
    if (index < 0 || index >= Count()) return {};
    return ItemTextOf(hwnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
  }
  int Selected() const { return static_cast<int>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0)); }
  Text TextValue() const override { return Item(Selected()); }
};

}  // namespace

// The maker CreateControlWindow calls for ControlKind::ComboBox.
std::unique_ptr<ControlWindow> NewComboBoxWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<ComboBoxWindow>(parent, place, id);
}

}  // namespace win32

using win32::ComboBoxWindow;
using win32::WithWidget;

void ComboBox::Clear() {
  WithWidget<ComboBoxWindow>(
      core_, [](ComboBoxWindow& c) { SendMessageW(c.hwnd, CB_RESETCONTENT, 0, 0); });
}

// Adding an item selects nothing.
void ComboBox::AddItem(const Text& text) {
  // The wide text lives until the end of the full expression, so the pointer stays valid for the
  // whole SendMessageW call. Without CBS_SORT, each item goes to the end, so indexes follow the
  // order of adding.
  WithWidget<ComboBoxWindow>(core_, [&](ComboBoxWindow& c) {
    SendMessageW(c.hwnd, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(win32::WideFromGbk(text).c_str()));
  });
}

int ComboBox::ItemCount() const {
  // ItemCount passes 0 and SelectedIndex passes -1 as the fallbacks to WithWidget.
  return WithWidget<ComboBoxWindow>(core_, 0, [](ComboBoxWindow& c) { return c.Count(); });
}

Text ComboBox::ItemText(int index) const {
  return WithWidget<ComboBoxWindow>(core_, Text(),
                                    [&](ComboBoxWindow& c) { return c.Item(index); });
}

// An index outside the items selects nothing.
void ComboBox::Select(int index) {
  WithWidget<ComboBoxWindow>(core_, [&](ComboBoxWindow& c) {
    // Select(5) with 3 items sends -1, which clears the selection.
    const WPARAM item = index >= 0 && index < c.Count() ? static_cast<WPARAM>(index) : WPARAM(-1);
    SendMessageW(c.hwnd, CB_SETCURSEL, item, 0);
  });
}

int ComboBox::SelectedIndex() const {
  return WithWidget<ComboBoxWindow>(core_, -1, [](ComboBoxWindow& c) { return c.Selected(); });
}

// A user's choice: unlike Select, an index out of range changes nothing and raises nothing.
void ComboBox::UserSelect(int index) {
  WithWidget<ComboBoxWindow>(core_, [&](ComboBoxWindow& c) {
    if (index < 0 || index >= c.Count()) return;
    SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // Raised after the new selection is in place, so a handler reads the new index.
    c.Command(CBN_SELCHANGE, 0);
  });
}

}  // namespace gui
