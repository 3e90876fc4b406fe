#include "platform/gui/SaveDialogs.h"

#include <mutex>

namespace gui {
namespace {

std::mutex hookMutex;
std::function<std::optional<Text>(const SaveDialogRecord&)> saveDialogHook;

}  // namespace

Text SafeFileName(const Text& name) {
  Text safe = name;
  for (size_t i = 0; i < safe.size(); ++i) {
    const auto byte = static_cast<unsigned char>(safe[i]);
    if (byte >= 0x80) {
      ++i;  // a two-byte character
    } else if (byte < 0x20 || Text("\\/:*?\"<>|").find(safe[i]) != Text::npos) {
      safe[i] = '_';
    }
  }
  return safe;
}

std::function<std::optional<Text>(const SaveDialogRecord&)> CurrentSaveDialogHook() {
  std::lock_guard lock(hookMutex);
  return saveDialogHook;
}

std::optional<Text> AskSaveFilePath(const Text& title, const Text& suggestedName,
                                    const Window* owner) {
  return AskSavePathOnGui({title, SafeFileName(suggestedName)}, owner);
}

void SetSaveDialogHook(std::function<std::optional<Text>(const SaveDialogRecord&)> hook) {
  std::lock_guard lock(hookMutex);
  saveDialogHook = std::move(hook);
}

}  // namespace gui
