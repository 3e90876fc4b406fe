#pragma once
// Save dialogs: the test hook and the call of Gui.h work the same way for
// every toolkit; each toolkit shows its own dialog (AskSavePathOnGui).

#include <functional>
#include <optional>

#include "platform/gui/Gui.h"

namespace gui {

// The filters every save dialog offers, and the extension added to a name
// without one.
inline constexpr char kCsvFilter[] = "CSV 文件 (*.csv)";
inline constexpr char kAllFilesFilter[] = "所有文件 (*.*)";
inline constexpr char kCsvExtension[] = "csv";

// The suggested name as a file name both systems take: each character that
// Windows does not allow in a name (\ / : * ? " < > | and control
// characters) becomes "_", stepping by GBK characters, whose second byte
// may be such a character.
Text SafeFileName(const Text& name);

// The hook SetSaveDialogHook set last; empty when there is none.
std::function<std::optional<Text>(const SaveDialogRecord&)> CurrentSaveDialogHook();

// Each toolkit: shows the dialog on the GUI thread while the caller waits,
// or lets the hook answer there instead. The suggested name is safe already.
std::optional<Text> AskSavePathOnGui(const SaveDialogRecord& record, const Window* owner);

}  // namespace gui
