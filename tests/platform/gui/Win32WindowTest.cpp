// The Win32 toolkit's own side of the windows: the child windows a table
// gives, the icon and font, the texts as Windows holds them, the list's
// column headers, the toolbar's pictures, and the system's message boxes.
// Every text is read back from Windows in UTF-16 and converted here with
// code page 936, so these pass whatever the system's code page is.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "TestWindow.h"
#include "Win32OwnWindows.h"
#include "Win32Printed.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"

namespace gui {
namespace {

HWND TopLevel(const Window& window) {
  return window.Core() ? win32::HwndOf(*window.Core()) : nullptr;
}

HWND ControlWindowOf(const Window& window, const Text& name) {
  for (const auto& control : window.Core()->controls)
    if (auto* view = dynamic_cast<win32::ControlWindow*>(control->view);
        view && control->name == name)
      return view->hwnd;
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

constexpr UINT kGbk = 936;

Text Gbk(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  Text text(static_cast<size_t>(size) * 2, '\0');
  const int n = WideCharToMultiByte(kGbk, 0, wide.data(), size, text.data(),
                                    static_cast<int>(text.size()), nullptr, nullptr);
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}

std::wstring Wide(const Text& gbk) {
  std::wstring wide(gbk.size(), L'\0');
  const int n = MultiByteToWideChar(kGbk, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  wide.resize(static_cast<size_t>(n > 0 ? n : 0));
  return wide;
}

Text WindowText(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return Gbk(text);
}

// A text a control message fills in (LB_GETTEXT, SB_GETTEXT and the like).
Text MessageText(HWND hwnd, UINT message, WPARAM wParam) {
  wchar_t text[256] = {};
  SendMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(text));
  return Gbk(text);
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

  EXPECT_NE(GetClassLongPtrW(top, GCLP_HICON), 0u);
  EXPECT_NE(GetClassLongPtrW(top, GCLP_HICONSM), 0u);
  // The system's message font at 9 points, its character set left to the
  // system (a Chinese one where there is none would give another face).
  LOGFONTW font{};
  auto handle = reinterpret_cast<HFONT>(SendMessageW(grid, WM_GETFONT, 0, 0));
  ASSERT_NE(handle, nullptr);
  GetObjectW(handle, sizeof font, &font);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(metrics.lfMessageFont.lfFaceName));
  EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(font.lfHeight, -Scaled(12));  // 9 points
  window.Close();
}

// What a control draws of itself onto white (its client area).
std::vector<COLORREF> Printed(HWND control) {
  return test::PrintedClient(control, true);
}

// The windows' font draws Chinese on any system locale (its face has the
// glyphs, or the system's font linking and fallback supply them), both where
// a control draws its text itself (a label) and where it lays it out with
// Uniscribe (an edit box): two characters draw as themselves, not as nothing
// and not as the same missing-glyph box.
TEST(Win32Windows, ControlsDrawChineseCharacters) {
  Window window(test::EveryControlSpec());
  window.Show();
  for (const Text name : {"编辑框1", "透明标签1"}) {
    SCOPED_TRACE(name);
    Control control = window.Get<Control>(name);
    HWND hwnd = ControlWindowOf(window, name);
    auto drawn = [&](const Text& text) {
      control.SetText(text);
      return Printed(hwnd);
    };
    const auto blank = drawn("");
    const auto add = drawn("添");
    const auto more = drawn("加");
    EXPECT_TRUE(add != blank && more != blank) << "nothing drawn";
    EXPECT_TRUE(add != more) << "both drawn as the same box";
  }
  window.Close();
}

// Each text the program sets is the same characters in Windows: read back
// through the system, not through the toolkit's own copies.
TEST(Win32Windows, TextsReachWindowsAsTheirCharacters) {
  Window window(test::EveryControlSpec());
  Toolbar bar = window.Get<Toolbar>("工具条");
  bar.AddButton("添加", "添加要测试的主机", 0, true);
  Grid grid = window.Get<Grid>("高级表格1");
  grid.SetColumnCount(2);
  grid.SetRowCount(3);
  grid.SetCellText(0, 1, "结果");
  grid.SetCellText(2, 1, "请求超时");
  window.Get<ListBox>("列表框1").InsertItem(0, "[ 12:00:00 ] 初始化中……");
  window.Get<ComboBox>("组合框1").AddItem("每秒一次");
  window.Get<StatusBar>("状态条1").SetPartText(0, "当前状态：就绪");
  window.Get<Label>("透明标签1").SetText("结束IP地址：");
  window.Show();

  EXPECT_EQ(WindowText(TopLevel(window)), "每种控件");
  EXPECT_EQ(WindowText(ControlWindowOf(window, "按钮1")), "添 加");
  EXPECT_EQ(WindowText(ControlWindowOf(window, "选择框1")), "保存为常用");
  EXPECT_EQ(WindowText(ControlWindowOf(window, "透明标签1")), "结束IP地址：");

  // The grid's cells are drawn by the toolkit; the list hands out the same
  // text when asked for an item (as a screen reader asks).
  HWND list = ControlWindowOf(window, "高级表格1");
  wchar_t cell[64] = {};
  LVITEMW item{};
  item.iSubItem = 1;
  item.pszText = cell;
  item.cchTextMax = 64;
  SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(Gbk(cell), "请求超时");
  item.cchTextMax = 3;  // too short: cut, and ended
  SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(Gbk(cell), "请求");

  EXPECT_EQ(MessageText(ControlWindowOf(window, "列表框1"), LB_GETTEXT, 0),
            "[ 12:00:00 ] 初始化中……");
  EXPECT_EQ(MessageText(ControlWindowOf(window, "组合框1"), CB_GETLBTEXT, 0), "每秒一次");
  EXPECT_EQ(MessageText(ControlWindowOf(window, "状态条1"), SB_GETTEXTW, 0), "当前状态：就绪");

  // The toolbar's caption, and its hint as the tooltip gets it.
  HWND toolbar = ControlWindowOf(window, "工具条");
  TBBUTTON button{};
  ASSERT_TRUE(SendMessageW(toolbar, TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&button)));
  EXPECT_EQ(MessageText(toolbar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand)), "添加");
  HWND tooltip = reinterpret_cast<HWND>(SendMessageW(toolbar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tooltip, nullptr);
  wchar_t hint[128] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = toolbar;
  tool.uId = static_cast<UINT_PTR>(button.idCommand);
  tool.lpszText = hint;
  SendMessageW(tooltip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(Gbk(hint), "添加要测试的主机");

  // What the user types or pastes in Windows reads as GBK.
  HWND edit = ControlWindowOf(window, "编辑框1");
  SetWindowTextW(edit, Wide("主机 10.0.0.1").c_str());
  EXPECT_EQ(window.Get<EditBox>("编辑框1").GetText(), "主机 10.0.0.1");
  window.Close();
}

// Typing goes in as the characters a keyboard or an input method gives a
// Unicode window; the selection is cut where the box counts characters.
TEST(Win32Windows, TypedChineseReachesTheBoxAsItsCharacters) {
  Window window(test::EveryControlSpec());
  window.Show();
  EditBox edit = window.Get<EditBox>("编辑框1");
  edit.SetText("");
  edit.UserType("别名a1");
  EXPECT_EQ(WindowText(ControlWindowOf(window, "编辑框1")), "别名a1");
  SendMessageW(ControlWindowOf(window, "编辑框1"), EM_SETSEL, 1, 3);
  EXPECT_EQ(edit.SelectedText(), "名a");
  window.Close();
}

// The clipboard carries Unicode text: what the program copies reads right in
// any other program, and what another program copies reads as GBK here.
TEST(Win32Windows, ClipboardCarriesUnicodeText) {
  ASSERT_TRUE(SetClipboardText("已将 10.0.0.1 复制"));
  std::wstring held;
  ASSERT_TRUE(OpenClipboard(nullptr));
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    held = static_cast<const wchar_t*>(GlobalLock(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  EXPECT_EQ(Gbk(held), "已将 10.0.0.1 复制");

  const std::wstring copied = Wide("请求超时 127.0.0.1");
  const size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), copied.c_str(), bytes);
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  CloseClipboard();
  EXPECT_EQ(ClipboardText(), "请求超时 127.0.0.1");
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
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  for (int c = 0; c < count; ++c) {
    wchar_t text[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.pszText = text;
    column.cchTextMax = 64;
    SendMessageW(list, LVM_GETCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    headers.push_back({Gbk(text), column.fmt & LVCFMT_JUSTIFYMASK, column.cx});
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
  SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, Scaled(90));
  grid.SetColumnWidth(0, 40);
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), Scaled(40));
  window.Close();
}

// The list takes the number of rows when it next handles a message, not at
// each change: whatever it is asked, and the scroll bar it shows once the
// window has pumped its events, covers every row, however the rows came.
TEST(Win32Windows, ListItemsAndScrollBarFollowTheRows) {
  Window window(test::EveryControlSpec());
  Grid grid = window.Get<Grid>("高级表格1");
  HWND list = ControlWindowOf(window, "高级表格1");
  grid.SetColumnCount(2);
  for (int r = 1; r <= 300; ++r) grid.AppendRow(std::to_string(r));  // before the window shows
  window.Show();
  struct Step {
    const char* change;
    std::function<void()> make;
    int rows;  // data rows afterwards
    Text lastNumber;
  };
  const Step steps[] = {
      {"appended before showing", [] {}, 300, "300"},
      {"appended while shown",
       [&] {
         for (int r = 301; r <= 500; ++r) grid.AppendRow(std::to_string(r));
       },
       500, "500"},
      {"row deleted", [&] { grid.DeleteRow(1); }, 499, "500"},
      {"rows cut", [&] { grid.SetRowCount(101); }, 100, "101"},
      {"rows added empty", [&] { grid.SetRowCount(201); }, 200, ""},
  };
  for (const Step& step : steps) {
    step.make();
    WaitWithEvents(150);  // the list's next paint
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &bar)) << step.change;
    EXPECT_EQ(bar.nMax, step.rows - 1) << step.change;
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), step.rows) << step.change;
    wchar_t text[16] = {};
    LVITEMW item{};
    item.pszText = text;
    item.cchTextMax = 16;
    SendMessageW(list, LVM_GETITEMTEXTW, step.rows - 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(Gbk(text), step.lastNumber) << step.change;
  }
  // Asked at once, before any paint: the count is already the rows'.
  grid.SetRowCount(1001);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 1000);
  window.Close();
}

// How far the ink of what is drawn in a rectangle of a printed control
// stands from the rectangle's left and right sides; nothing when nothing
// dark is drawn there. The rectangle's frame lines are left out.
struct Ink {
  int left, right;
};

std::optional<Ink> InkIn(HWND control, RECT rect) {
  RECT client{};
  GetClientRect(control, &client);
  const std::vector<COLORREF> pixels = Printed(control);
  InflateRect(&rect, -2, -2);
  int first = rect.right, last = rect.left - 1;
  for (LONG y = std::max(rect.top, 0L); y < std::min(rect.bottom, client.bottom); ++y) {
    for (LONG x = std::max(rect.left, 0L); x < std::min(rect.right, client.right); ++x) {
      const COLORREF pixel = pixels[y * client.right + x];
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128) {
        first = std::min<int>(first, x);
        last = std::max<int>(last, x);
      }
    }
  }
  if (last < first) return std::nullopt;
  return Ink{first - rect.left, rect.right - 1 - last};
}

// The list keeps its first column's header left-aligned whatever it is told
// (LVCFMT_CENTER is ignored there); the grid shows that header, like the
// cells below it, as the header row is aligned: the header item's format as
// the header holds it, and where the header and a cell draw their text.
TEST(Win32Windows, FirstColumnShowsItsAlignmentInTheHeaderAndTheCells) {
  Window window(test::EveryControlSpec());
  Grid grid = window.Get<Grid>("高级表格1");
  HWND list = ControlWindowOf(window, "高级表格1");
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  grid.SetColumnCount(3);
  grid.SetCellText(0, 0, "序号");
  grid.SetCellText(0, 1, "别名");
  grid.SetColumnWidth(0, 120);
  grid.AppendRow("12");
  window.Show();
  auto headerAlignment = [&](int column) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
    return item.fmt & HDF_JUSTIFYMASK;
  };
  auto headerInk = [&] {
    RECT rect{};
    SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return InkIn(header, rect);
  };
  auto cellInk = [&] {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    rect.right = rect.left + static_cast<LONG>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
    return InkIn(list, rect);
  };
  struct Case {
    Align align;
    int format;
  };
  for (const Case& c : {Case{Align::Center, HDF_CENTER}, Case{Align::Right, HDF_RIGHT},
                        Case{Align::Left, HDF_LEFT}}) {
    grid.SetAlignment(0, 0, 1, 0, c.align);
    SCOPED_TRACE(c.format);
    EXPECT_EQ(headerAlignment(0), c.format);
    EXPECT_EQ(headerAlignment(1), HDF_LEFT);
    for (const auto& ink : {headerInk(), cellInk()}) {
      ASSERT_TRUE(ink.has_value());
      if (c.align == Align::Center) {
        EXPECT_LE(std::abs(ink->left - ink->right), 3) << ink->left << " " << ink->right;
      } else if (c.align == Align::Right) {
        EXPECT_LT(ink->right, ink->left / 2) << ink->left << " " << ink->right;
      } else {
        EXPECT_LT(ink->left, ink->right / 2) << ink->left << " " << ink->right;
      }
    }
  }
  window.Close();
}

// A caption keeps the size its table gives it: a text that the font makes
// wider than that is drawn condensed, whole, instead of growing the label
// over its neighbour. A bar ending the text shows whether the text is whole:
// the rightmost ink is a tall line.
TEST(Win32Windows, CaptionsKeepTheirSizeAndShowTheirWholeText) {
  Window window(test::EveryControlSpec());
  window.Show();
  Label label = window.Get<Label>("透明标签1");  // 64 x 18
  HWND hwnd = ControlWindowOf(window, "透明标签1");
  for (const Text text : {"开始IP地址：", "IP", "开始IP地址：|"}) {
    label.SetText(text);
    RECT place{};
    GetWindowRect(hwnd, &place);
    EXPECT_EQ(place.right - place.left, Scaled(64)) << text;
    EXPECT_EQ(place.bottom - place.top, Scaled(18)) << text;
  }
  RECT client{};
  GetClientRect(hwnd, &client);
  const std::vector<COLORREF> pixels = Printed(hwnd);
  auto dark = [&](int x, int y) {
    const COLORREF pixel = pixels[y * client.right + x];
    return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) <
           3 * 200;  // thin strokes are grey
  };
  int right = -1;
  for (int x = 0; x < client.right; ++x)
    for (int y = 0; y < client.bottom; ++y)
      if (dark(x, y)) right = x;
  ASSERT_GE(right, 0) << "nothing drawn";
  int tall = 0;
  for (int y = 0; y < client.bottom; ++y)
    if (dark(right, y) || (right > 0 && dark(right - 1, y))) ++tall;
  EXPECT_GE(tall, Scaled(8)) << "the text's end is cut off";
  window.Close();
}

// All eleven pictures, at the size drawn nearest below the scaled 24 pixels.
TEST(Win32Windows, ToolbarHoldsElevenPicturesDrawnForTheScreen) {
  Window window(test::EveryControlSpec());
  HWND bar = ControlWindowOf(window, "工具条");
  ASSERT_NE(bar, nullptr);
  auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(bar, TB_GETIMAGELIST, 0, 0));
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
      box = test::OwnShownWindow(L"#32770", Wide(caption).c_str());
      if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!box) return;
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    seen.text = Gbk(text);
    seen.owner = GetWindow(box, GW_OWNER);
    // The box's icon is a static control of its own, shown when there is one.
    HWND icon = GetDlgItem(box, 0x14);
    if (!icon) icon = GetDlgItem(box, 0x440);
    seen.questionIcon = icon && IsWindowVisible(icon) && SendMessageW(icon, STM_GETICON, 0, 0);
    seen.found = true;
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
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
