#pragma once
// Temporary files that a replace of a whole file left behind when its writer
// was killed: "<file>.<process id>.<anything>.tmp" (or "-" after the id)
// beside the file.

#include <string>

namespace os {

// Removes every temporary file beside `path` whose writer is gone. The
// temporary file of a write in flight, in this or another process, stays.
void RemoveStrayTemporaries(const std::string& path);

}  // namespace os
