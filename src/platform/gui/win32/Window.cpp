// The Win32 side of the top-level windows (NativeWindow.h). The window
// procedure hands each control's WM_COMMAND, WM_NOTIFY, scroll, colour and
// drawing messages on to the control concerned.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>

#include "platform/gui/NativeWindow.h"
#include "platform/gui/WindowRegistry.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/Loop.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/Pictures.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

using detail::WindowCore;

const wchar_t kWindowClass[] = L"KorvelloWindow";
constexpr DWORD kFramedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kMargin = 5;
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL

// The window procedure's way to its core: a reference the window holds
// while it exists (like a widget holding its core).
std::shared_ptr<WindowCore>* Holder(HWND hwnd) {
  return reinterpret_cast<std::shared_ptr<WindowCore>*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

ControlWindow* WindowOf(const detail::ControlCore& control) {
  return dynamic_cast<ControlWindow*>(control.view);
}

void TellParentResized(const WindowCore& window, int width, int height) {
  for (const auto& control : window.controls)
    if (ControlWindow* w = WindowOf(*control)) w->ParentResized(width, height);
}

LRESULT Routed(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (message) {
    case WM_COMMAND:
      if (ControlWindow* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        control->Command(HIWORD(wParam), LOWORD(wParam));
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (ControlWindow* control = ControlOf(header->hwndFrom)) {
        bool done = false;
        const LRESULT result = control->Notify(header, done);
        if (done) return result;
      }
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (ControlWindow* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        control->Scrolled(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (ControlWindow* control = ControlOf(reinterpret_cast<HWND>(lParam)))
        if (HBRUSH brush = control->Colors(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (ControlWindow* control = ControlOf(item->hwndItem)) {
        control->DrawItem(*item);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  handled = false;
  return 0;
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  const LRESULT routed = Routed(message, wParam, lParam, handled);
  if (handled) return routed;
  switch (message) {
    case WM_CLOSE:
      // The frame's close box: the window closes our way (closed event first).
      if (auto* holder = Holder(hwnd)) detail::CloseWindow(*holder);
      return 0;
    case WM_SIZE:
      if (auto* holder = Holder(hwnd)) TellParentResized(**holder, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_NCDESTROY:
      // Dropped later: code further up the stack may still use the core.
      if (auto* holder = Holder(hwnd)) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        if (HasLoopEnded())
          delete holder;
        else
          PostOnGui([holder] { delete holder; });
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterWindowClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = ApplicationIcon(GetSystemMetrics(SM_CXICON));
  windowClass.hIconSm = ApplicationIcon(GetSystemMetrics(SM_CXSMICON));
  windowClass.lpszClassName = kWindowClass;
  registered = RegisterClassExW(&windowClass) != 0;
}

void EnableAgain(detail::NativeWindow& window) {
  for (HWND other : window.disabledWhileModal)
    if (IsWindow(other)) EnableWindow(other, TRUE);
  window.disabledWhileModal.clear();
}

void RaiseAndActivate(HWND hwnd) {
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(hwnd);
  SetActiveWindow(hwnd);
}

}  // namespace

bool IsOurWindow(HWND hwnd) {
  for (const auto& window : detail::LiveWindows())
    if (HwndOf(*window) == hwnd) return true;
  return false;
}

}  // namespace win32

namespace detail {

using win32::HwndOf;

bool MakeNativeWindow(const std::shared_ptr<WindowCore>& window, const WindowSpec& table) {
  win32::RegisterWindowClass();
  HWND hwnd = CreateWindowExW(
      0, win32::kWindowClass, win32::WideFromGbk(table.title).c_str(), win32::kFramedStyle,
      win32::Scale(table.left), win32::Scale(table.top), win32::Scale(table.width),
      win32::Scale(table.height), nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return false;
  window->native = std::make_shared<NativeWindow>();
  window->native->hwnd = hwnd;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                    reinterpret_cast<LONG_PTR>(new std::shared_ptr<WindowCore>(window)));
  return true;
}

bool MakeNativeControl(WindowCore& window, const std::shared_ptr<ControlCore>& control,
                       const ControlSpec& row) {
  using win32::Scale;
  const RECT place{Scale(row.left), Scale(row.top), Scale(row.left + row.width),
                   Scale(row.top + row.height)};
  const int id = win32::kFirstControlId + static_cast<int>(window.controls.size());
  auto view = win32::CreateControlWindow(row.kind, HwndOf(window), place, id);
  if (!view || !view->hwnd) return false;
  view->core = control;
  view->Placed(place.right - place.left, place.bottom - place.top);
  control->view = view.get();
  control->heldView = std::move(view);
  return true;
}

// The size a table gives is the outer size of a framed window; nothing of
// the table may be cut off by a frame that is thicker here.
void FitNativeWindow(WindowCore& window, const WindowSpec& table, const TableExtent& extent) {
  using win32::Scale;
  HWND hwnd = HwndOf(window);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, win32::kFramedStyle, FALSE, 0);
  const int frameWidth = frame.right - frame.left;
  const int frameHeight = frame.bottom - frame.top;
  const int right = Scale(extent.right), bottom = Scale(extent.bottom);
  const int clientWidth = std::max(Scale(table.width) - frameWidth, right + Scale(win32::kMargin));
  int clientHeight = std::max(Scale(table.height) - frameHeight, bottom + Scale(win32::kMargin));
  for (const auto& control : window.controls) {
    if (control->kind != ControlKind::StatusBar) continue;
    RECT bar{};
    GetWindowRect(win32::WindowOf(*control)->hwnd, &bar);
    clientHeight = std::max(clientHeight, bottom + static_cast<int>(bar.bottom - bar.top));
    break;
  }
  SetWindowPos(hwnd, nullptr, Scale(table.left), Scale(table.top), clientWidth + frameWidth,
               clientHeight + frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  // The status bar docks itself below, across the whole width.
  RECT client{};
  GetClientRect(hwnd, &client);
  win32::TellParentResized(window, client.right, client.bottom);
}

bool HasNativeWindow(const WindowCore& window) {
  return HwndOf(window) != nullptr;
}

void AdoptOwner(WindowCore& window, const WindowCore& owner) {
  SetWindowLongPtrW(HwndOf(window), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(HwndOf(owner)));
}

void ShowNativeWindow(WindowCore& window) {
  HWND hwnd = HwndOf(window);
  const bool wasVisible = IsWindowVisible(hwnd);
  ShowWindow(hwnd, SW_SHOW);
  win32::RaiseAndActivate(hwnd);
  // The first control that takes the focus gets it, as in a dialog.
  if (!wasVisible) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(hwnd, focus)) {
      if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetFocus(first);
    }
  }
}

void RunModal(const std::shared_ptr<WindowCore>& window) {
  NativeWindow& native = *window->native;
  if (auto ownerCore = window->owner.lock()) {
    if (IsWindowEnabled(HwndOf(*ownerCore)))
      native.disabledWhileModal.push_back(HwndOf(*ownerCore));
  } else {
    for (const auto& other : LiveWindows())
      if (other != window && IsWindowEnabled(HwndOf(*other)))
        native.disabledWhileModal.push_back(HwndOf(*other));
  }
  for (HWND other : native.disabledWhileModal) EnableWindow(other, FALSE);
  Appear(*window);
  while (window->alive.load() && !win32::ExitRequested()) win32::PumpOrWait();
  win32::EnableAgain(native);
}

void CloseNativeWindow(WindowCore& window) {
  // The owner comes back before this window goes, so that it gets the focus.
  win32::EnableAgain(*window.native);
  if (HWND hwnd = HwndOf(window)) {
    HWND owner = GetWindow(hwnd, GW_OWNER);
    const bool wasActive = GetActiveWindow() == hwnd;
    ShowWindow(hwnd, SW_HIDE);
    if (owner && wasActive) SetActiveWindow(owner);
    DestroyWindow(hwnd);
  }
}

void RaiseNativeWindow(WindowCore& window) {
  win32::RaiseAndActivate(HwndOf(window));
}

bool IsNativeWindowActive(const WindowCore& window) {
  return HwndOf(window) && GetActiveWindow() == HwndOf(window);
}

// Owned windows go with their owners: destroy the later ones first.
void DestroyNativeWindows(const std::vector<std::shared_ptr<WindowCore>>& windows) {
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (HWND hwnd = HwndOf(**it); hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
}

}  // namespace detail
}  // namespace gui
