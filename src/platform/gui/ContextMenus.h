#pragma once
// Context menus: the rules and the test hook every toolkit follows the same
// way; each toolkit builds and shows its own menu.

#include <functional>
#include <vector>

#include "platform/gui/GridEvents.h"
#include "platform/gui/Gui.h"

namespace gui {

// The items of a grid's menu for the cell: none on a grid whose right button
// has a handler, or that has no provider.
std::vector<MenuItem> GridMenuItems(const GridEvents& events, bool hasRightButtonHandler, int row,
                                    int column);

// A menu is shown only when an item has a text.
bool IsWorthShowing(const std::vector<MenuItem>& items);

// The index of the item the user picks (-1 for none): the menu hook's
// answer when one is set, else what showing the toolkit's menu gives.
int PickFromMenu(const std::vector<MenuItem>& items, const std::function<int()>& showMenu);

// Runs the command of the picked item, when it can be picked: enabled and
// not a separator.
void RunPickedItem(const std::vector<MenuItem>& items, int picked);

}  // namespace gui
