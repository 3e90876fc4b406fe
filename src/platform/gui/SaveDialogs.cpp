/*
 * Asks for a save path on the GUI thread while the caller waits. A test hook, kept under a mutex,
 * answers in place of the dialog when one is set. Otherwise the toolkit's ShowSaveDialog shows the
 * dialog, owned by the owner's window only while that window is open and has a native window.
 * Suggested names are made safe first.
 */
#include "platform/gui/SaveDialogs.h"

#include <mutex>

#include "platform/gui/Cores.h"
#include "platform/gui/NativeWindow.h"

namespace gui {
namespace {

std::mutex hookMutex;
std::function<std::optional<Text>(const SaveDialogRecord&)> saveDialogHook;

// Returns a copy taken under the lock, so the hook itself runs with hookMutex released.
std::function<std::optional<Text>(const SaveDialogRecord&)> CurrentSaveDialogHook() {
  std::lock_guard lock(hookMutex);
  return saveDialogHook;
}

}  // namespace

Text SafeFileName(const Text& name) {
  Text safe = name;
  for (size_t i = 0; i < safe.size(); ++i) {
    const auto byte = static_cast<unsigned char>(safe[i]);
    // A lead byte skips its trail byte, so a trail byte equal to '\\' or '|' is left as it is; a
    // plain "a:b" becomes "a_b".
    if (byte >= 0x80) {
      ++i;  // a two-byte character
    } else if (byte < 0x20 || Text("\\/:*?\"<>|").find(safe[i]) != Text::npos) {
      safe[i] = '_';
    }
  }
  return safe;
}

// Shown on the GUI thread while the caller waits; the hook answers there
// in its place.
std::optional<Text> AskSaveFilePath(const Text& title, const Text& suggestedName,
                                    const Window* owner) {
  const SaveDialogRecord record{title, SafeFileName(suggestedName)};
  std::optional<Text> path;
  // When no loop serves calls, the lambda does not run and path stays empty, the same as a
  // cancelled dialog.
  detail::CallOnGui([&] {
    if (auto hook = CurrentSaveDialogHook()) {
      path = hook(record);
      return;
    }
    const bool owned = owner && owner->IsOpen() && detail::HasNativeWindow(*owner->Core());
    path = detail::ShowSaveDialog(record, owned ? owner->Core().get() : nullptr);
  });
  return path;
}

void SetSaveDialogHook(std::function<std::optional<Text>(const SaveDialogRecord&)> hook) {
  std::lock_guard lock(hookMutex);
  saveDialogHook = std::move(hook);
}

}  // namespace gui
