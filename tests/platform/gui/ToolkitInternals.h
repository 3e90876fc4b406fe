#pragma once
// What a test may ask of the toolkit beyond Gui.h, answered by each
// toolkit's own test file.

#include <vector>

#include "platform/gui/Gui.h"

namespace gui::test {

// True when the window is shown on the screen now.
bool IsOnScreen(const Window& window);

}  // namespace gui::test

namespace gui::test {

// The tooltip the toolkit's own tooltip shows over the grid's cell, once the
// mouse has come to rest there (the empty text when it shows none).
Text ToolTipShownAt(const Window& window, const Text& gridName, int row, int column);

// Inside the menu hook: the menu being shown, as the toolkit's menu holds it.
struct ShownMenuItem {
  Text text;
  bool enabled;
  bool separator;
  bool operator==(const ShownMenuItem&) const = default;
};
std::vector<ShownMenuItem> ShownMenu();

// The graph as it draws itself: the pixel columns where the lost colour
// appears, and how many pixels have the reply colour.
struct DrawnGraph {
  int width = 0;
  std::vector<int> lostColumns;
  int replyPixels = 0;
};
DrawnGraph DrawGraph(const Window& window, const Text& graphName);

}  // namespace gui::test
