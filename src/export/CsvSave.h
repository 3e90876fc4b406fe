#pragma once
// Saving rows as a CSV file the user names: the save dialog, the write (a
// temporary file beside the target renamed over it, so that a failure never
// leaves half a file) and the message that says why a file was not saved.

#include <functional>
#include <vector>

#include "export/CsvText.h"
#include "text/Text.h"

namespace gui {
class Window;
}

// Writes the rows to path as a CSV file. On failure gives false and, in
// reason, why, in words for the user.
bool WriteCsvFile(const Text& path, const std::vector<CsvRow>& rows, Text& reason);

// Asks for a file through the save dialog (title, suggested name; modal to
// owner) and writes the rows there. A file that cannot be written gives a
// message box "信息：" saying so and why. False when cancelled or failed.
// The rows are taken only once a path has been chosen.
bool SaveCsvThroughDialog(const Text& title, const Text& suggestedName,
                          const std::function<std::vector<CsvRow>()>& rows,
                          const gui::Window* owner);
