// The rules the windows rely on, control by control.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TestWindow.h"

namespace gui {
namespace {

// Exercises each kind of control on a window built from test::EveryControlSpec. It checks what the
// program's setters store, what the User* calls (which stand for user input) raise, and how
// indexes and values out of range are treated. Controls are fetched by name with Window::Get and
// used through handles. Most tests keep two paths apart: settings made by the program raise no
// events, and simulated user actions do. The fixture shows the window before each test and closes
// it after.
class ControlRules : public ::testing::Test {
 protected:
  void SetUp() override { window.Show(); }
  void TearDown() override { window.Close(); }

  // gtest makes a new fixture object for every test, so each test starts from the spec's own
  // controls and no change carries over.
  Window window{test::EveryControlSpec()};
};

TEST_F(ControlRules, SliderKeepsTheStoredValueApartFromTheThumb) {
  auto slider = window.Get<Slider>("滑块条1");
  // The range 5..2000 is what the thumb is held to in the cases below.
  slider.SetRange(5, 2000);
  int events = 0;
  slider.OnPositionChanged([&] { ++events; });
  struct Case {
    int set, position, thumb;
  };
  // The stored position is only held to 0..32767, while the thumb is held to the range. So 3
  // stores 3 with the thumb at 5, -7 stores 0, 5000 stores 5000 with the thumb at 2000, and 40000
  // stores 32767.
  for (const Case& c : std::vector<Case>{
           {3, 3, 5}, {-7, 0, 5}, {800, 800, 800}, {5000, 5000, 2000}, {40000, 32767, 2000}}) {
    slider.SetPosition(c.set);
    EXPECT_EQ(slider.Position(), c.position) << c.set;
    EXPECT_EQ(slider.ThumbPosition(), c.thumb) << c.set;
  }
  EXPECT_EQ(events, 0) << "setting from code raises nothing";

  // Every scroll notification stores the thumb's place and raises the
  // event, also when the thumb does not move: a drag's press, move and
  // release, a key, a click on the thumb.
  slider.UserMoveThumb(100);
  // A drag gives three notifications, press, move and release, so three events are raised, and the
  // stored value becomes the thumb's 100.
  EXPECT_EQ(events, 3);
  EXPECT_EQ(slider.Position(), 100);
  struct UserAct {
    const char* name;
    std::function<void()> act;
    int events;
  };
  // None of these acts moves the thumb off the minimum, yet each raises the number of events
  // listed.
  const UserAct acts[] = {
      {"drag to where the thumb is", [&] { slider.UserMoveThumb(5); }, 2},
      {"Home at the minimum", [&] { slider.UserPressKey(36); }, 1},
      {"click on the thumb", [&] { slider.UserClickThumb(); }, 2},
  };
  for (const UserAct& a : acts) {
    slider.SetPosition(3);  // the thumb stands at the minimum, 5
    events = 0;
    a.act();
    EXPECT_EQ(events, a.events) << a.name;
    // Reading 5 rather than the 3 just stored shows the act copied the thumb's place into the
    // stored value.
    EXPECT_EQ(slider.Position(), 5) << a.name;
  }
  slider.UserMoveThumb(9999);
  // A drag past the end stores the thumb's clamped place, 2000, not the 9999 asked for.
  EXPECT_EQ(slider.Position(), 2000);

  for (auto [set, stored] :
       std::vector<std::pair<int, int>>{{3000, 3000}, {40000, 32767}, {-5, 0}}) {
    slider.SetMaximum(set);
    // The maximum is clamped like the position: 40000 stores 32767 and -5 stores 0.
    EXPECT_EQ(slider.Maximum(), stored) << set;
  }
  // Setting the maximum, even to 0 below it, leaves the minimum as it was.
  EXPECT_EQ(slider.Minimum(), 5);
  // The first argument is the page step and the second the line step, as the reads below show.
  slider.SetSteps(5, 1);
  EXPECT_EQ(slider.PageStep(), 5);
  EXPECT_EQ(slider.LineStep(), 1);
}

TEST_F(ControlRules, IPv4BoxNormalisesOrClears) {
  auto box = window.Get<IPv4Box>("开始_IP编辑框");
  struct Case {
    Text set, read;
  };
  // Spaces are dropped and leading zeros removed. Anything but four parts of ASCII digits, each
  // 0..255, leaves the box empty.
  for (const Case& c : std::vector<Case>{
           {"192.168.001.010", "192.168.1.10"},
           {" 10 . 0 .0.  1 ", "10.0.0.1"},
           {"0.0.0.0", "0.0.0.0"},
           {"255.255.255.255", "255.255.255.255"},
           {"1.2.3", ""},
           {"1.2.3.256", ""},
           {"1.2.3.4.5", ""},  // the fourth part is "4.5"
           {"1..3.4", ""},
           {"a.b.c.d", ""},
           {"-1.2.3.4", ""},
           {"１.2.3.4", ""},  // full-width digit
           {"", ""},
       }) {
    // Setting a valid address first means an empty read shows the bad input cleared the box rather
    // than being ignored.
    box.SetAddress("9.9.9.9");
    box.SetAddress(c.set);
    EXPECT_EQ(box.Address(), c.read) << c.set;
  }
}

TEST_F(ControlRules, EditBoxRaisesTextChangedForCodeOnceAndForEachTypedKey) {
  auto edit = window.Get<EditBox>("编辑框1");
  std::vector<Text> seen;
  std::vector<int> keys;
  // The handler reads the text at each event, so seen records both how many changes there were and
  // what each one left.
  edit.OnTextChanged([&] { seen.push_back(edit.GetText()); });
  edit.OnKeyPressed([&](int key) { keys.push_back(key); });

  edit.SetText("800");
  edit.SetText("800");
  EXPECT_EQ(seen, (std::vector<Text>{"800", "800"})) << "once per setting, text already in place";

  seen.clear();
  // The clear comes between two clear() calls so that its own event is not counted.
  edit.SetText("");
  seen.clear();
  // Each typed character raises one text event with the text so far and one key event. A letter
  // arrives as its upper-case key, 'A', and a digit as itself.
  edit.UserType("a1中");
  EXPECT_EQ(seen, (std::vector<Text>{"a", "a1", "a1中"}));
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], 'A');
  EXPECT_EQ(keys[1], '1');

  keys.clear();
  seen.clear();
  edit.UserPressKey(13);
  edit.UserPressKey(8);
  EXPECT_EQ(keys, (std::vector<int>{13, 8}));
  // Backspace removes the whole last character, 中, not part of it.
  EXPECT_EQ(seen, (std::vector<Text>{"a1"}))
      << "Enter types nothing, Backspace removes one character";

  edit.SelectAll();
  EXPECT_EQ(edit.SelectedText(), "a1");
}

TEST_F(ControlRules, ComboBoxRaisesItsEventForUserChoicesOnly) {
  auto combo = window.Get<ComboBox>("组合框1");
  int events = 0;
  combo.OnItemSelected([&] { ++events; });
  for (Text item : {"网卡一", "网卡二", "网卡三"}) combo.AddItem(item);
  // A new combo box has no selection.
  EXPECT_EQ(combo.SelectedIndex(), -1);
  combo.Select(1);
  EXPECT_EQ(combo.SelectedIndex(), 1);
  // Selecting from code raises nothing; only UserSelect does.
  EXPECT_EQ(events, 0);
  combo.UserSelect(2);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(combo.ItemText(combo.SelectedIndex()), "网卡三");
  combo.Select(7);
  // An index past the items clears the selection to -1 rather than keeping 2, and reading a
  // missing item gives empty text.
  EXPECT_EQ(combo.SelectedIndex(), -1);
  EXPECT_EQ(combo.ItemText(7), "");
  combo.Clear();
  EXPECT_EQ(combo.ItemCount(), 0);
}

TEST_F(ControlRules, GridReadsOutsideAreEmptyAndRowsKeepTheirKeys) {
  auto grid = window.Get<Grid>("高级表格1");
  grid.SetColumnCount(3);
  grid.SetCellText(0, 0, "序号");
  for (Text first : {"1", "2", "3"}) grid.AppendRow(first);
  // Row 0 is the header row written above, so three appended rows make four, and data rows count
  // from 1.
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.CellText(0, 0), "序号");
  EXPECT_EQ(grid.CellText(3, 0), "3");

  // Writes outside the grid do nothing: they neither add rows or columns nor fail.
  grid.SetCellText(4, 0, "x");
  grid.SetCellText(1, 3, "x");
  grid.SetCellText(-1, 0, "x");
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.ColumnCount(), 3);
  for (auto [r, c] : std::vector<std::pair<int, int>>{{4, 0}, {1, 3}, {-1, 0}, {0, -1}})
    EXPECT_EQ(grid.CellText(r, c), "") << r << "," << c;

  // Rectangles are clipped to the grid.
  grid.SetTextColor(2, 1, 9, 9, 0x8000);
  grid.SetAlignment(0, 0, 4, 0, Align::Center);
  // The colour rectangle reaches past the grid and is clipped. Cell (3,2) falls inside it, and
  // (1,1) does not.
  EXPECT_EQ(grid.CellTextColor(3, 2), 0x8000u);
  EXPECT_EQ(grid.CellTextColor(1, 1), kDefaultTextColor);
  EXPECT_EQ(grid.CellAlignment(0, 0), Align::Center);
  EXPECT_EQ(grid.CellAlignment(1, 1), Align::Left);

  // A key stays with its row. After row 2 goes, the row holding "3" moves up to 2 and RowOfKey
  // follows it.
  const long long key3 = grid.RowKey(3);
  grid.DeleteRow(2);
  EXPECT_EQ(grid.RowOfKey(key3), 2);
  EXPECT_EQ(grid.CellText(2, 0), "3");
  // A row that does not exist has key 0.
  EXPECT_EQ(grid.RowKey(9), 0);
  grid.SetColumnWidth(1, 0);
  // A width of 0 is kept as given.
  EXPECT_EQ(grid.ColumnWidth(1), 0);

  grid.Reset();
  // Reset leaves three rows with empty text and the default colour, whatever was built before.
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.CellText(2, 0), "");
  EXPECT_EQ(grid.CellTextColor(2, 2), kDefaultTextColor);
}

// The test cycle finds its host's row by key for every write: each row is
// found, with its own text, while rows before and after it go; a key whose
// row went, or that no row ever had, finds none.
TEST_F(ControlRules, GridFindsEachRowByItsKeyWhileRowsGo) {
  auto grid = window.Get<Grid>("高级表格1");
  grid.SetColumnCount(2);
  std::vector<std::pair<long long, Text>> rows;  // data rows in order: key, column 0
  for (int r = 1; r <= 60; ++r) {
    grid.AppendRow(IntegerToText(r));
    // The key is read right after appending, while row r is the newest row.
    rows.emplace_back(grid.RowKey(r), IntegerToText(r));
  }
  std::vector<long long> gone;
  // Rows are deleted by their current number, so the repeated 7, 54 and 1 each remove the row that
  // moved into that place. Eight different keys go, and rows is erased at the same index to keep
  // step with the grid.
  for (int row : {60, 1, 30, 7, 7, 54, 54, 1}) {
    gone.push_back(rows[row - 1].first);
    rows.erase(rows.begin() + (row - 1));
    grid.DeleteRow(row);
  }
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    EXPECT_EQ(grid.RowOfKey(rows[r - 1].first), r);
    EXPECT_EQ(grid.CellText(grid.RowOfKey(rows[r - 1].first), 0), rows[r - 1].second);
  }
  for (long long key : gone) EXPECT_EQ(grid.RowOfKey(key), -1) << key;
  // Neither 0 nor a negative key finds a row, and neither does a key one above the last remaining
  // one.
  for (long long key : {0LL, -3LL, rows.back().first + 1}) EXPECT_EQ(grid.RowOfKey(key), -1) << key;
  // The header row has a key too, and it leads back to row 0.
  EXPECT_EQ(grid.RowOfKey(grid.RowKey(0)), 0);
}

// A cell keeps the alignment its rectangle gave it while rows around it are
// deleted and added; the last rectangle over a cell wins; a cleared grid, a
// new row and a column added again start left-aligned.
TEST_F(ControlRules, GridAlignmentFollowsItsCells) {
  auto grid = window.Get<Grid>("高级表格1");
  grid.SetColumnCount(4);
  for (Text first : {"1", "2", "3", "4"}) grid.AppendRow(first);
  grid.SetAlignment(1, 1, 3, 3, Align::Center);
  grid.SetAlignment(2, 2, 2, 2, Align::Right);
  grid.DeleteRow(1);  // rows 2..4 move up to 1..3
  grid.AppendRow("5");
  grid.SetColumnCount(3);
  grid.SetColumnCount(4);
  struct Case {
    int row, column;
    Align align;
  };
  // Center covers 1..3 by 1..3 and then Right goes to (2,2). Deleting row 1 moves old (2,2) Right
  // to (1,2), old (2,1) to (1,1) and old (3,2) to (2,2), both still Center. Old row 4 lay outside
  // the rectangle and is now row 3. Row 4 is new. Dropping and re-adding column 3 makes (2,3)
  // Left.
  for (const Case& c : std::vector<Case>{{1, 1, Align::Center},
                                         {1, 2, Align::Right},
                                         {2, 2, Align::Center},
                                         {2, 0, Align::Left},
                                         {2, 3, Align::Left},
                                         {3, 1, Align::Left},
                                         {4, 1, Align::Left}}) {
    EXPECT_EQ(grid.CellAlignment(c.row, c.column), c.align) << c.row << "," << c.column;
  }
  grid.Reset();
  EXPECT_EQ(grid.CellAlignment(1, 1), Align::Left);
}

TEST_F(ControlRules, GridCursorAfterDeletionAndItsEvents) {
  auto grid = window.Get<Grid>("高级表格1");
  grid.SetColumnCount(4);
  for (Text first : {"1", "2", "3"}) grid.AppendRow(first);
  int moved = 0, right = 0;
  grid.OnCursorMoved([&] { ++moved; });
  grid.OnRightButton([&] { ++right; });
  // Before any click the cursor stands on row 0.
  EXPECT_EQ(grid.CursorRow(), 0);

  // A user click moves the cursor and raises exactly one event.
  grid.UserClickCell(2, 3);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(grid.CursorRow(), 2);
  EXPECT_EQ(grid.CursorColumn(), 3);
  // The right button is raised wherever it is pressed (a data cell, the
  // header, below the rows) and never moves the cursor.
  for (auto [row, column] : {std::pair{1, 1}, {0, 2}, {9, 9}}) {
    grid.UserRightClickCell(row, column);
    EXPECT_EQ(grid.CursorRow(), 2) << row << "," << column;
    EXPECT_EQ(grid.CursorColumn(), 3);
  }
  EXPECT_EQ(right, 3);
  // Three right clicks raise three right-button events and no cursor event.
  EXPECT_EQ(moved, 1);
  grid.UserClickCell(1, 1);
  EXPECT_EQ(moved, 2);

  // Row numbers under the cursor: same number while rows remain below,
  // one up after the last row, none after the only one.
  grid.DeleteRow(1);
  // The cursor was on row 1 with rows below it, so it keeps the number 1, now the old row 2, and
  // its column.
  EXPECT_EQ(grid.CursorRow(), 1);
  EXPECT_EQ(grid.CursorColumn(), 1);
  // Row 2 is now the last data row, so deleting it moves the cursor up to 1.
  grid.SetCursor(2, 0);
  grid.DeleteRow(2);
  EXPECT_EQ(grid.CursorRow(), 1);
  grid.DeleteRow(1);
  // After the only data row goes the cursor has no row; any value of 0 or below passes.
  EXPECT_LE(grid.CursorRow(), 0);
  EXPECT_EQ(moved, 2) << "what the program does raises no cursor event";
}

TEST_F(ControlRules, ToolbarCountsSeparatorsAsPositions) {
  auto toolbar = window.Get<Toolbar>("工具条");
  toolbar.AddButton(" 添 加 ", "添加一个测试的域名/IP", 3);
  toolbar.AddButton(" 删 除 ", "删除测试列表中的域名/IP", 5, false);
  toolbar.AddSeparator();
  toolbar.AddButton(" 关 于 ", "关于作者", 0);
  std::vector<int> clicks;
  toolbar.OnClicked([&](int position) { clicks.push_back(position); });

  // Three buttons and a separator make four positions, and the separator at position 2 has picture
  // -1.
  EXPECT_EQ(toolbar.PositionCount(), 4);
  EXPECT_EQ(toolbar.ButtonPicture(2), -1);
  EXPECT_EQ(toolbar.ButtonPicture(3), 0);
  EXPECT_EQ(toolbar.ButtonHint(1), "删除测试列表中的域名/IP");
  EXPECT_EQ(toolbar.ButtonCaption(0), " 添 加 ");
  // The fourth argument, false, made this button disabled.
  EXPECT_FALSE(toolbar.IsButtonEnabled(1));
  toolbar.UserClick(1);
  toolbar.UserClick(2);
  toolbar.SetButtonEnabled(1, true);
  toolbar.UserClick(1);
  toolbar.UserClick(3);
  // Clicks on the disabled button and on the separator raise nothing. The last button reports
  // position 3, counting the separator, not its button number 2.
  EXPECT_EQ(clicks, (std::vector<int>{1, 3}));
}

TEST_F(ControlRules, SmallControlsKeepTheirState) {
  auto status = window.Get<StatusBar>("状态条1");
  status.SetParts({70, 120, -1});
  status.SetPartText(1, "正在搜索……");
  EXPECT_EQ(status.PartCount(), 3);
  // Part 0 keeps the spec's text, since only part 1 was set.
  EXPECT_EQ(status.PartText(0), "当前状态：");
  EXPECT_EQ(status.PartText(1), "正在搜索……");
  // A part past the end reads as empty text.
  EXPECT_EQ(status.PartText(3), "");

  auto progress = window.Get<ProgressBar>("进度条1");
  progress.SetMaximum(254);
  progress.SetPosition(300);
  // The position is clamped to the maximum.
  EXPECT_EQ(progress.Position(), 254);
  progress.SetMaximum(0);
  // Lowering the maximum pulls the position down with it, and with a maximum of 0 every position
  // reads 0.
  EXPECT_EQ(progress.Position(), 0);
  EXPECT_EQ(progress.Maximum(), 0) << "the maximum it was given, whatever the system's bar holds";
  progress.SetPosition(5);
  EXPECT_EQ(progress.Position(), 0);

  auto list = window.Get<ListBox>("列表框1");
  int doubleClicks = 0;
  list.OnDoubleClick([&] { ++doubleClicks; });
  list.InsertItem(0, "[ 09:05:03 ] 开始测试……");
  // Inserting at 0 goes in front; an index past the end, 99, appends.
  list.InsertItem(0, "later");
  list.InsertItem(99, "last");
  EXPECT_EQ(list.ItemText(0), "later");
  EXPECT_EQ(list.ItemText(2), "last");
  list.UserDoubleClick(1);
  list.UserDoubleClick(5);
  // A double click on a missing item raises nothing.
  EXPECT_EQ(doubleClicks, 1);

  auto check = window.Get<CheckBox>("选择框1");
  check.UserToggle();
  EXPECT_TRUE(check.IsChecked());
  auto button = window.Get<Button>("按钮1");
  int clicks = 0;
  button.OnClicked([&] { ++clicks; });
  button.SetEnabled(false);
  // A disabled button ignores the user's click.
  button.UserClick();
  button.SetEnabled(true);
  button.UserClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetText(), "添 加");

  auto edit = window.Get<EditBox>("编辑框1");
  edit.SetFocus();
  EXPECT_TRUE(edit.HasFocus());
  button.SetFocus();
  // Focus moves to the button, so the edit box loses it.
  EXPECT_FALSE(edit.HasFocus());
  EXPECT_TRUE(button.HasFocus());

  auto picture = window.Get<PictureBox>("图片框1");
  EXPECT_EQ(picture.Picture(), "app-icon");
  picture.SetPicture("no-such-picture");
  // An unknown picture name clears the picture rather than keeping the old one.
  EXPECT_EQ(picture.Picture(), "");

  // Setting the clipboard reports success, and the text reads back unchanged.
  EXPECT_TRUE(SetClipboardText("已将 10.0.0.1"));
  EXPECT_EQ(ClipboardText(), "已将 10.0.0.1");
}

}  // namespace
}  // namespace gui
