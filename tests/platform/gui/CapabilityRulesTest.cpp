// The rules of shortcuts, save dialogs and context menus that every toolkit
// follows the same way.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/gui/ContextMenus.h"
#include "platform/gui/SaveDialogs.h"
#include "platform/gui/ShortcutKeys.h"

namespace gui {
namespace {

// Checks the rules that do not depend on a toolkit, using tables and short sequences of calls.
// ParseKeyChord turns shortcut text into a KeyChord or nothing. SafeFileName replaces characters a
// file name may not hold, while keeping GBK double-byte characters whole. The menu helpers decide
// which picked item runs, whether a menu is worth showing, what a grid's provider is asked for,
// and whether a hook answers in place of the toolkit's menu. The hook persists between calls, so
// the last test sets it back to null before it ends.
TEST(ShortcutKeys, ReadModifiersAndOneKeyWithoutRegardToCase) {
  // An empty chord means the text must be rejected.
  struct Case {
    Text keys;
    std::optional<KeyChord> chord;
  };
  // Modifier names ignore case and may have spaces around them, but they must come before exactly
  // one key. Empty parts, a key before a modifier, two keys, function keys outside the accepted
  // range and unknown modifiers all fail.
  const std::vector<Case> cases{
      {"Ctrl+S", KeyChord{true, false, false, 'S'}},
      {" control + shift + e ", KeyChord{true, true, false, 'E'}},
      {"Alt+F4", KeyChord{false, false, true, 115}},
      {"F12", KeyChord{false, false, false, 123}},
      {"Ctrl+1", KeyChord{true, false, false, '1'}},
      {"Shift+Del", KeyChord{false, true, false, 46}},
      {"ctrl+PageDown", KeyChord{true, false, false, 34}},
      {"Enter", KeyChord{false, false, false, 13}},
      {"", std::nullopt},
      {"Ctrl", std::nullopt},
      {"Ctrl+", std::nullopt},
      {"Ctrl+S+", std::nullopt},
      {"Ctrl++S", std::nullopt},
      {"Ctrl+Q+S", std::nullopt},
      {"S+Ctrl", std::nullopt},
      {"F25", std::nullopt},
      {"F0", std::nullopt},
      {"Ctrl+保存", std::nullopt},
      {"Hyper+S", std::nullopt},
  };
  // The whole optional is compared, so a rejected text must give nullopt, not a partial chord. The
  // quoted text goes into the failure message to name the row.
  for (const Case& c : cases) EXPECT_EQ(ParseKeyChord(c.keys), c.chord) << '"' << c.keys << '"';
}

TEST(SaveDialogs, SuggestedNamesLoseWhatNoFileNameMayHoldButKeepGbk) {
  EXPECT_EQ(SafeFileName("主机列表.csv"), "主机列表.csv");
  // Each forbidden character becomes one underscore, including backslash, slash, colon, wildcards,
  // quote, angle brackets, pipe, tab and byte 0x01. The eleven separators give eleven underscores,
  // and the extension's dot stays.
  EXPECT_EQ(SafeFileName("a\\b/c:d*e?f\"g<h>i|j\tk\x01.csv"), "a_b_c_d_e_f_g_h_i_j_k_.csv");
  // GBK characters whose second byte is "\" or "|" stay whole.
  const Text backslashInside =
      "\xD5\x5C"
      "abc";
  // The 0x5C trail byte belongs to the character opened by the lead byte, so it must not turn into
  // an underscore and the text comes back unchanged.
  EXPECT_EQ(SafeFileName(backslashInside), backslashInside);
  // Only the lone pipe after the pair is replaced; the 0x7C trail byte inside the pair stays.
  EXPECT_EQ(SafeFileName("\xB1\x7C|"), "\xB1\x7C_");
  // A lead byte at the very end with no trail byte is kept as it is, neither dropped nor replaced.
  EXPECT_EQ(SafeFileName("end\xB1"), "end\xB1") << "a cut-off character";
}

TEST(ContextMenus, PickedItemsRunWhenTheyCanBePicked) {
  std::vector<int> ran;
  // Only item 0 has text, is enabled and has an action. Item 1 is blank, item 2 is disabled and
  // item 3 has no action.
  const std::vector<MenuItem> items{
      {"复制", true, [&] { ran.push_back(0); }},
      {"", true, [&] { ran.push_back(1); }},
      {"导出", false, [&] { ran.push_back(2); }},
      {"刷新", true, nullptr},
  };
  // Indexes 1 to 3 pick items that cannot run, and -1 and 4 fall outside the list. None of these
  // may run anything.
  for (int picked : {0, 1, 2, 3, -1, 4}) RunPickedItem(items, picked);
  EXPECT_EQ(ran, std::vector<int>{0});
  EXPECT_TRUE(IsWorthShowing(items));
  EXPECT_FALSE(IsWorthShowing({}));
  // A lone item that is blank and has no action cannot be picked, so it is not worth showing.
  EXPECT_FALSE(IsWorthShowing({{"", true, nullptr}}));

  GridEvents events;
  EXPECT_TRUE(GridMenuItems(events, false, 1, 1).empty()) << "no provider";
  // The provider echoes the row and column it was asked for as its item's text, so the test can
  // read back what GridMenuItems passed.
  events.contextMenu = [](int row, int column) {
    return std::vector<MenuItem>{{IntegerToText(row) + "," + IntegerToText(column), true, nullptr}};
  };
  // A row with no column still reaches the provider, and kNoCell arrives as -1.
  EXPECT_EQ(GridMenuItems(events, false, 2, kNoCell).at(0).text, "2,-1");
  EXPECT_TRUE(GridMenuItems(events, true, 2, 1).empty()) << "the right button has a handler";

  // The hook answers in place of the toolkit's menu.
  int shown = 0;
  // With no hook, PickFromMenu calls the show function, which counts the call and, by the comma
  // operator, answers 3.
  EXPECT_EQ(PickFromMenu(items, [&] { return ++shown, 3; }), 3);
  // The hook gets the offered items and answers their count, 4. The show function is not called.
  SetMenuHook(
      [](const std::vector<MenuItem>& offered) { return static_cast<int>(offered.size()); });
  EXPECT_EQ(PickFromMenu(items, [&] { return ++shown, 3; }), 4);
  // Clearing the hook restores the toolkit's path for later code. shown is 1 because only the
  // first pick reached the show function.
  SetMenuHook(nullptr);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace gui
