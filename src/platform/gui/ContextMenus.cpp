#include "platform/gui/ContextMenus.h"

#include <algorithm>
#include <mutex>

namespace gui {
namespace {

std::mutex hookMutex;
std::function<int(const std::vector<MenuItem>&)> menuHook;

std::function<int(const std::vector<MenuItem>&)> CurrentMenuHook() {
  std::lock_guard lock(hookMutex);
  return menuHook;
}

}  // namespace

std::vector<MenuItem> GridMenuItems(const GridEvents& events, bool hasRightButtonHandler, int row,
                                    int column) {
  if (hasRightButtonHandler || !events.contextMenu) return {};
  return events.contextMenu(row, column);
}

bool IsWorthShowing(const std::vector<MenuItem>& items) {
  return std::any_of(items.begin(), items.end(), [](const MenuItem& i) { return !i.text.empty(); });
}

int PickFromMenu(const std::vector<MenuItem>& items, const std::function<int()>& showMenu) {
  if (auto hook = CurrentMenuHook()) return hook(items);
  return showMenu();
}

void RunPickedItem(const std::vector<MenuItem>& items, int picked) {
  if (picked < 0 || picked >= static_cast<int>(items.size())) return;
  const MenuItem& item = items[picked];
  if (item.enabled && !item.text.empty() && item.command) item.command();
}

void SetMenuHook(std::function<int(const std::vector<MenuItem>& items)> hook) {
  std::lock_guard lock(hookMutex);
  menuHook = std::move(hook);
}

}  // namespace gui
