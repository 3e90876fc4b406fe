/*
 * Ties each native control window to its ControlWindow object and builds those windows by kind.
 * MakeChild creates a visible child window with the dialog font, stores the HWND in the object and
 * attaches the object to the window as a property, which ControlOf reads back from any HWND.
 * Subclass routes the window's own messages to the object's Message first, and to the default
 * procedure when Message declines them. Because the property is set only after CreateWindowExW
 * returns, messages sent during creation find no object through ControlOf. CreateControlWindow
 * picks the maker for a ControlKind.
 */
#include "platform/gui/win32/ControlWidgets.h"

#include <commctrl.h>

#include "platform/gui/win32/Metrics.h"

namespace gui::win32 {

namespace {
// The property name under which the ControlWindow pointer is stored on a window; Attach, ControlOf
// and SubclassProc must all use this same name.
const wchar_t kControlProperty[] = L"KorvelloControl";
}

// A null hwnd, or a window that never had the property or has lost it at WM_NCDESTROY, gives null.
ControlWindow* ControlOf(HWND hwnd) {
  return hwnd ? static_cast<ControlWindow*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

// One control may be attached to several windows, such as a list and its header; a null hwnd is
// ignored.
void Attach(HWND hwnd, ControlWindow* control) {
  if (hwnd) SetPropW(hwnd, kControlProperty, control);
}

namespace {

// data is the ControlWindow pointer that Subclass passed when installing this procedure.
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR data) {
  // WM_NCDESTROY is the last message a window gets: the subclass and the property are removed here
  // so that ControlOf gives null from now on, and the message still goes on to the default
  // handling.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, id);
    RemovePropW(hwnd, kControlProperty);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  // A true result from Message ends handling here, so the control's own window procedure never
  // sees that message.
  if (reinterpret_cast<ControlWindow*>(data)->Message(message, wParam, lParam, result))
    return result;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void ControlWindow::Subclass() {
  // A null hwnd, as after a failed MakeChild, is skipped; subclass id 1 is the only id used here.
  if (hwnd) SetWindowSubclass(hwnd, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

HWND MakeChild(ControlWindow* control, const wchar_t* className, DWORD style, DWORD exStyle,
               HWND parent, const RECT& place, int id) {
  // The RECT becomes position and size: place {10, 20, 110, 44} gives a 100 by 24 window at (10,
  // 20). The id is passed in the menu slot, as child windows take their control id there, and
  // WM_COMMAND and WM_NOTIFY carry it back.
  HWND hwnd = CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, place.left,
                              place.top, place.right - place.left, place.bottom - place.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
  // On failure nothing is attached and control->hwnd stays null.
  if (!hwnd) return nullptr;
  // FALSE: the font is taken without redrawing now.
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
  control->hwnd = hwnd;
  Attach(hwnd, control);
  return hwnd;
}

// Each kind's maker, in the kind's own file; the window is made by the
// control object's constructor.
std::unique_ptr<ControlWindow> NewToolbarWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewGridWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewListBoxWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewEditBoxWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewIPv4BoxWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewComboBoxWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewCheckBoxWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewButtonWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewLabelWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewSliderWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewProgressBarWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewStatusBarWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewPictureBoxWindow(HWND parent, const RECT& place, int id);
std::unique_ptr<ControlWindow> NewShapeWindow(HWND parent, const RECT& place, int id);

std::unique_ptr<ControlWindow> CreateControlWindow(ControlKind kind, HWND parent, const RECT& place,
                                                   int id) {
  // Each kind's maker returns its own window object.
  switch (kind) {
    case ControlKind::Toolbar:
      return NewToolbarWindow(parent, place, id);
    case ControlKind::Grid:
      return NewGridWindow(parent, place, id);
    case ControlKind::ListBox:
      return NewListBoxWindow(parent, place, id);
    case ControlKind::EditBox:
      return NewEditBoxWindow(parent, place, id);
    case ControlKind::IPv4Box:
      return NewIPv4BoxWindow(parent, place, id);
    case ControlKind::ComboBox:
      return NewComboBoxWindow(parent, place, id);
    case ControlKind::CheckBox:
      return NewCheckBoxWindow(parent, place, id);
    case ControlKind::Button:
      return NewButtonWindow(parent, place, id);
    case ControlKind::Label:
      return NewLabelWindow(parent, place, id);
    case ControlKind::Slider:
      return NewSliderWindow(parent, place, id);
    case ControlKind::ProgressBar:
      return NewProgressBarWindow(parent, place, id);
    case ControlKind::StatusBar:
      return NewStatusBarWindow(parent, place, id);
    case ControlKind::PictureBox:
      return NewPictureBoxWindow(parent, place, id);
    case ControlKind::Shape:
      return NewShapeWindow(parent, place, id);
  }
  // Reached only for a kind value that has no case above.
  return nullptr;
}

}  // namespace gui::win32
