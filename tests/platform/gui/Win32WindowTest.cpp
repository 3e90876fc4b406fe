// The Win32 toolkit's own side of the windows: the child windows a table
// gives, the icon and font, the list's column headers, the toolbar's
// pictures, and the system's message boxes.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "TestWindow.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"

namespace gui {
namespace {

HWND TopLevel(const Window& window) {
  return window.Core() ? window.Core()->hwnd : nullptr;
}

HWND ControlWindowOf(const Window& window, const Text& name) {
  for (const auto& control : window.Core()->controls)
    if (control->name == name && control->widget) return control->widget->hwnd;
  return nullptr;
}

RECT PlaceInClient(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// Pixels of the table scaled to the screen's DPI.
int Scaled(int pixels) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(pixels, dpi, 96);
}

Text WindowText(HWND hwnd) {
  char text[256] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

TEST(Win32Windows, AreBuiltFromTheirTableWithNamedControlsAndRoomForThem) {
  Window window(test::EveryControlSpec());
  window.Show();
  HWND top = TopLevel(window);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(WindowText(top), "每种控件");

  HWND grid = ControlWindowOf(window, "高级表格1");
  ASSERT_NE(grid, nullptr);
  const RECT gridPlace = PlaceInClient(grid);
  EXPECT_EQ(gridPlace.left, Scaled(5));
  EXPECT_EQ(gridPlace.top, Scaled(49));
  EXPECT_EQ(gridPlace.right - gridPlace.left, Scaled(400));
  EXPECT_EQ(gridPlace.bottom - gridPlace.top, Scaled(150));

  // The list box reaches 590: the client area keeps a margin after it, and
  // the status bar is docked below across the whole width.
  RECT client{};
  GetClientRect(top, &client);
  EXPECT_GE(client.right, Scaled(595));
  HWND status = ControlWindowOf(window, "状态条1");
  ASSERT_NE(status, nullptr);
  const RECT statusPlace = PlaceInClient(status);
  EXPECT_EQ(statusPlace.left, 0);
  EXPECT_EQ(statusPlace.right, client.right);
  EXPECT_EQ(statusPlace.bottom, client.bottom);
  EXPECT_GE(statusPlace.top, PlaceInClient(ControlWindowOf(window, "图片框1")).bottom);

  EXPECT_EQ(window.Get<Label>("透明标签1").GetText(), "开始IP地址：");
  EXPECT_FALSE(window.Get<Grid>("透明标签1").IsValid()) << "kind must match";
  EXPECT_FALSE(window.Get<Control>("没有").IsValid());

  EXPECT_NE(GetClassLongPtrA(top, GCLP_HICON), 0u);
  EXPECT_NE(GetClassLongPtrA(top, GCLP_HICONSM), 0u);
  // The Chinese dialog font, 9 points.
  LOGFONTA font{};
  auto handle = reinterpret_cast<HFONT>(SendMessageA(grid, WM_GETFONT, 0, 0));
  ASSERT_NE(handle, nullptr);
  GetObjectA(handle, sizeof font, &font);
  EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
  EXPECT_EQ(font.lfHeight, -Scaled(12));  // 9 points
  window.Close();
}

struct ShownHeader {
  Text text;
  int format;
  int width;
  bool operator==(const ShownHeader&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownHeader& header) {
  return out << '"' << header.text << "\" fmt " << header.format << " width " << header.width;
}

std::vector<ShownHeader> ShownHeaders(HWND list) {
  std::vector<ShownHeader> headers;
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  const int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int c = 0; c < count; ++c) {
    char text[64] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    headers.push_back({text, column.fmt & LVCFMT_JUSTIFYMASK, column.cx});
  }
  return headers;
}

// The list shows only what has changed in the header row, and it is set up
// before its window shows: what it shows must still be the model's.
TEST(Win32Windows, ListHeadersFollowTheHeaderRowAndTheWidths) {
  Window window(test::EveryControlSpec());
  Grid grid = window.Get<Grid>("高级表格1");
  HWND list = ControlWindowOf(window, "高级表格1");

  grid.SetColumnCount(3);
  grid.SetCellText(0, 0, "序号");
  grid.SetCellText(0, 1, "别名");
  grid.SetAlignment(0, 1, 0, 1, Align::Center);
  grid.SetColumnWidth(0, 40);
  grid.SetColumnWidth(2, 0);
  window.Show();
  EXPECT_EQ(ShownHeaders(list), (std::vector<ShownHeader>{{"序号", LVCFMT_LEFT, Scaled(40)},
                                                          {"别名", LVCFMT_CENTER, Scaled(80)},
                                                          {"", LVCFMT_LEFT, 0}}));

  // Columns that go and come back start empty, and take the same texts again.
  grid.SetColumnCount(1);
  grid.SetColumnCount(3);
  EXPECT_EQ(ShownHeaders(list), (std::vector<ShownHeader>{{"序号", LVCFMT_LEFT, Scaled(40)},
                                                          {"", LVCFMT_LEFT, Scaled(80)},
                                                          {"", LVCFMT_LEFT, Scaled(80)}}));
  grid.SetCellText(0, 1, "别名");
  grid.SetCellText(0, 0, "序号");  // unchanged
  grid.SetAlignment(0, 0, 0, 0, Align::Right);
  EXPECT_EQ(ShownHeaders(list), (std::vector<ShownHeader>{{"序号", LVCFMT_RIGHT, Scaled(40)},
                                                          {"别名", LVCFMT_LEFT, Scaled(80)},
                                                          {"", LVCFMT_LEFT, Scaled(80)}}));

  // A width the user dragged is set back to the program's when it asks.
  SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, Scaled(90));
  grid.SetColumnWidth(0, 40);
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), Scaled(40));
  window.Close();
}

// All eleven pictures, at the size drawn nearest below the scaled 24 pixels.
TEST(Win32Windows, ToolbarHoldsElevenPicturesDrawnForTheScreen) {
  Window window(test::EveryControlSpec());
  HWND bar = ControlWindowOf(window, "工具条");
  ASSERT_NE(bar, nullptr);
  auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0));
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(images), 11);
  const int side = Scaled(24);
  int width = 0, height = 0;
  ImageList_GetIconSize(images, &width, &height);
  EXPECT_EQ(width, side >= 48 ? 48 : side >= 36 ? 36 : 24);
  EXPECT_EQ(height, width);
  window.Close();
}

// Finds the system's message box with the caption, reads it and presses a
// button, from another thread while the GUI thread shows the box.
struct BoxSeen {
  Text text;
  HWND owner = nullptr;
  bool questionIcon = false;
  bool found = false;
};

std::thread AnswerBox(const Text& caption, int button, BoxSeen& seen) {
  return std::thread([caption, button, &seen] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    HWND box = nullptr;
    while (!box && std::chrono::steady_clock::now() < deadline) {
      box = FindWindowA("#32770", caption.c_str());
      if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!box) return;
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    seen.text = text;
    seen.owner = GetWindow(box, GW_OWNER);
    // The box's icon is a static control of its own, shown when there is one.
    HWND icon = GetDlgItem(box, 0x14);
    if (!icon) icon = GetDlgItem(box, 0x440);
    seen.questionIcon = icon && IsWindowVisible(icon) && SendMessageA(icon, STM_GETICON, 0, 0);
    seen.found = true;
    PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
  });
}

TEST(Win32Windows, MessageBoxesAreTheSystemsBoxesWithTheirCaptionAndButtons) {
  Window owner(test::EveryControlSpec());
  owner.Show();
  BoxSeen question;
  std::thread answering = AnswerBox("版本检测", IDYES, question);
  EXPECT_TRUE(AskYesNo("有新版本，是否更新？", "版本检测", &owner));
  answering.join();
  ASSERT_TRUE(question.found);
  EXPECT_EQ(question.text, "有新版本，是否更新？");
  EXPECT_EQ(question.owner, TopLevel(owner));
  EXPECT_TRUE(question.questionIcon);

  BoxSeen message;
  answering = AnswerBox("信息：", IDOK, message);
  ShowMessage("要测试的主机已存在");
  answering.join();
  ASSERT_TRUE(message.found);
  EXPECT_EQ(message.text, "要测试的主机已存在");
  EXPECT_FALSE(message.questionIcon);
  EXPECT_TRUE(IsWindowEnabled(TopLevel(owner))) << "the windows work again afterwards";
  owner.Close();
}

}  // namespace
}  // namespace gui
