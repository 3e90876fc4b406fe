// A program the folder tests copy into a folder whose name holds characters
// GBK has not. It prints three lines: its directory as the program sees it,
// the path of its config.ini, and the value it saved there and read back.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/os/ConfigPath.h"
#include "platform/os/Files.h"
#include "platform/os/Profile.h"

int main() {
  _setmode(_fileno(stdout), _O_BINARY);  // the lines are GBK bytes
  const Text config = os::ConfigFilePath();
  const bool saved = os::ProfileWriteString("list", "网关", "192.168.1.1", config);
  const Text value = saved ? os::ProfileReadString("list", "网关", config).value_or("(none)")
                           : Text("(not saved)");
  const Text report = os::ExecutableDirectory() + "\n" + config + "\n" + value + "\n";
  std::fwrite(report.data(), 1, report.size(), stdout);
  return 0;
}
