// The Win32 toolkit's own side of the capabilities beyond the fixed windows:
// the messages a user's mouse and keys make reach them, the tooltip shows
// on the screen with its lines, and the save dialog is the system's, its
// path reaching the file system whatever characters it holds.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>
#include <commdlg.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestWindow.h"
#include "Win32OwnWindows.h"
#include "platform/gui/win32/Cores.h"
#include "platform/os/win32/WideText.h"

namespace gui {
namespace {

using std::chrono::milliseconds;

HWND ControlHwnd(const Window& window, const Text& name) {
  for (const auto& control : window.Core()->controls)
    if (auto* view = dynamic_cast<win32::ControlWindow*>(control->view);
        view && control->name == name)
      return view->hwnd;
  return nullptr;
}

// The middle of a data cell, in the list's client area.
POINT CellMiddle(HWND list, int row, int column) {
  RECT cell{};
  cell.top = column;
  cell.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETSUBITEMRECT, row - 1, reinterpret_cast<LPARAM>(&cell));
  if (column == 0) cell.right = cell.left + SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0);
  return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

LPARAM At(POINT point) {
  return MAKELPARAM(point.x, point.y);
}

// Waits on another thread for a window of the class (and title), then acts
// on it there; gives up after a few seconds.
std::thread WhenShown(const wchar_t* className, const Text& title, std::function<void(HWND)> act) {
  return std::thread([className, title, act] {
    const std::wstring wideTitle = os::WideFromGbk(title);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      HWND found = test::OwnShownWindow(className, title.empty() ? nullptr : wideTitle.c_str());
      if (found) {
        std::this_thread::sleep_for(milliseconds(100));  // settled
        act(found);
        return;
      }
      std::this_thread::sleep_for(milliseconds(10));
    }
  });
}

class Win32Capabilities : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    grid.SetColumnCount(3);
    for (int row = 1; row <= 3; ++row) grid.AppendRow(IntegerToText(row));
    list = ControlHwnd(window, "高级表格1");
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override { window.Close(); }

  Window window{test::GraphWindowSpec()};
  Grid grid = window.Get<Grid>("高级表格1");
  HWND list = nullptr;
};

TEST_F(Win32Capabilities, DoubleClickMessagesRaiseTheEventAfterTheClick) {
  std::vector<std::pair<int, int>> clicks;
  grid.OnDoubleClick([&](int row, int column) {
    clicks.emplace_back(row, column);
    EXPECT_EQ(grid.CursorRow(), row);
  });
  const POINT cell = CellMiddle(list, 2, 1);
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
    SendMessageW(list, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, At(cell));
  RECT client{};
  GetClientRect(list, &client);
  SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, client.bottom - 3));  // no row
  SendMessageW(list, WM_RBUTTONDBLCLK, MK_RBUTTON, At(CellMiddle(list, 3, 1)));
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(Win32Capabilities, MenusOpenForTheRightButtonTheHeaderAndTheMenuKey) {
  std::vector<std::pair<int, int>> askedFor;
  int ran = 0;
  grid.OnContextMenu([&](int row, int column) {
    askedFor.emplace_back(row, column);
    return std::vector<MenuItem>{{"复制", true, [&] { ++ran; }}, {"导出", false, nullptr}};
  });
  // The menu's own window takes the keys: down to the first item, Enter.
  std::thread picking = WhenShown(L"#32768", "", [](HWND menu) {
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  });
  const POINT cell = CellMiddle(list, 2, 1);
  SendMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, At(cell));
  SendMessageW(list, WM_RBUTTONUP, 0, At(cell));
  picking.join();
  EXPECT_EQ(ran, 1);

  // The header's right button: the header hands WM_CONTEXTMENU to the list.
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  RECT item{};
  SendMessageW(header, HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  const POINT onHeader{item.left + 5, (item.top + item.bottom) / 2};
  std::thread leaving =
      WhenShown(L"#32768", "", [](HWND menu) { PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0); });
  SendMessageW(header, WM_RBUTTONDOWN, MK_RBUTTON, At(onHeader));
  SendMessageW(header, WM_RBUTTONUP, 0, At(onHeader));
  leaving.join();

  // The menu key, Shift+F10 and WM_CONTEXTMENU without a point name the
  // cursor cell; each opens one menu.
  grid.SetCursor(3, 2);
  SetFocus(list);
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shiftBefore = keys[VK_SHIFT];
  for (int way = 0; way < 3; ++way) {
    std::atomic<int> menus{0};
    leaving = WhenShown(L"#32768", "", [&](HWND menu) {
      ++menus;
      PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    if (way == 0) {
      PostMessageW(list, WM_KEYDOWN, VK_APPS, 1);
      PostMessageW(list, WM_KEYUP, VK_APPS, 0xC0000001);
    } else if (way == 1) {
      keys[VK_SHIFT] = 0x80;
      SetKeyboardState(keys);
      PostMessageW(list, WM_SYSKEYDOWN, VK_F10, 1);
      PostMessageW(list, WM_SYSKEYUP, VK_F10, 0xC0000001);
    } else {
      PostMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(-1, -1));
    }
    test::PumpUntil([&] { return menus.load() > 0; }, std::chrono::seconds(5));
    leaving.join();
    WaitWithEvents(200);  // a second menu would show by now
    keys[VK_SHIFT] = shiftBefore;
    SetKeyboardState(keys);
    EXPECT_EQ(menus.load(), 1) << "way " << way;
  }
  EXPECT_EQ(askedFor, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {3, 2}, {3, 2}, {3, 2}}));
  EXPECT_EQ(ran, 1) << "a menu left runs nothing";
}

TEST_F(Win32Capabilities, ShortcutKeysArriveThroughTheLoop) {
  int saved = 0;
  window.OnShortcut("Ctrl+S", [&] { ++saved; });
  SetFocus(list);
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE before = keys[VK_CONTROL];
  for (bool ctrl : {true, false}) {
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageW(list, WM_KEYDOWN, 'S', 1);
    WaitWithEvents(20);
  }
  keys[VK_CONTROL] = before;
  SetKeyboardState(keys);
  EXPECT_EQ(saved, 1);
}

// This program's tooltip window on the screen, once it shows.
HWND ShownTip(std::chrono::milliseconds within = std::chrono::seconds(5)) {
  HWND found = nullptr;
  test::PumpUntil([&] { return (found = test::OwnShownWindow(TOOLTIPS_CLASSW)) != nullptr; },
                  within);
  return found;
}

// The class of the window under a point of the screen, for a failure's text.
std::string ClassAt(POINT onScreen) {
  char name[64] = "(none)";
  if (HWND there = WindowFromPoint(onScreen)) GetClassNameA(there, name, sizeof name);
  return name;
}

TEST_F(Win32Capabilities, TooltipShowsWhereTheMouseRestsWithItsLines) {
  Text tip = "127.0.0.1";
  grid.OnToolTip([&](int, int) { return tip; });
  // The tip shows only where the list is the window under the mouse. The
  // other test programs open their windows on the same display, beside this
  // one, and one of them may lie over the list: this window stays on top.
  SetWindowPos(win32::HwndOf(*window.Core()), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  std::string under;
  auto heightShown = [&](int row) {
    const POINT cell = CellMiddle(list, row, 1);
    POINT onScreen = cell;
    ClientToScreen(list, &onScreen);
    // A real mouse moves many times over a cell; one move now and then
    // falls between the tooltip's timers under a loaded Wine, so it moves
    // again until the tip shows.
    HWND shown = nullptr;
    for (int move = 0; move < 4 && !shown; ++move) {
      SetCursorPos(onScreen.x, onScreen.y);
      SendMessageW(list, WM_MOUSEMOVE, 0, At(cell));
      shown = ShownTip(std::chrono::seconds(2));
    }
    under = ClassAt(onScreen);
    RECT place{};
    if (shown) GetWindowRect(shown, &place);
    return static_cast<int>(place.bottom - place.top);
  };
  const int oneLine = heightShown(1);
  ASSERT_GT(oneLine, 0) << "no tooltip shown; under the mouse: " << under;
  tip = "127.0.0.1\n发送 10  丢失 1\n平均 3 ms";
  const int threeLines = heightShown(2);
  EXPECT_GT(threeLines, oneLine * 2);
}

TEST_F(Win32Capabilities, SaveDialogIsTheSystemsAndItsPathKeepsEveryCharacter) {
  struct Seen {
    Text name;
    HWND owner = nullptr;
  } seen;
  std::thread answering = WhenShown(L"#32770", "导出 CSV", [&](HWND dialog) {
    wchar_t name[MAX_PATH] = {};
    SendMessageW(dialog, CDM_GETSPEC, MAX_PATH, reinterpret_cast<LPARAM>(name));
    seen.name = os::GbkFromWide(name);
    seen.owner = GetWindow(dialog, GW_OWNER);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(AskSaveFilePath("导出 CSV", "主机列表.csv", &window), std::nullopt);
  answering.join();
  EXPECT_EQ(seen.name, "主机列表.csv");
  EXPECT_EQ(seen.owner, win32::HwndOf(*window.Core()));

  // A folder and a name with characters GBK has not: ".csv" is added, and
  // the path names the file for the OS layer's wide functions.
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"kv-\uD55C\uAD6D";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring typed = folder + L"\\\u5EF6\u8FDF \uD55C";  // 延迟 한
  answering = WhenShown(L"#32770", "导出", [&](HWND dialog) {
    for (int box : {edt1, cmb13})
      SendMessageW(dialog, CDM_SETCONTROLTEXT, box, reinterpret_cast<LPARAM>(typed.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  const std::optional<Text> path = AskSaveFilePath("导出", "x.csv", nullptr);
  answering.join();
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(os::WideFromGbk(*path), typed + L".csv");
  EXPECT_TRUE(ShownPath(*path).ends_with("\\延迟 ?.csv")) << ShownPath(*path);
  RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace gui
