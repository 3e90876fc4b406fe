#pragma once
// Save dialogs: the names, the test hook and the call of Gui.h work the
// same way for every toolkit; each toolkit shows its own dialog
// (ShowSaveDialog).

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

namespace detail {
struct WindowCore;
// Each toolkit, on the GUI thread: shows the system's dialog, modal to the
// owner's window (to none when null), and gives the chosen path. The
// suggested name is safe already.
std::optional<Text> ShowSaveDialog(const SaveDialogRecord& record, const WindowCore* owner);
}  // namespace detail

}  // namespace gui
