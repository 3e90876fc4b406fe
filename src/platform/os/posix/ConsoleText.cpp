// Console texts on Linux: the console programs the program reads (its own
// ping and ipconfig) print GBK, so nothing is converted.

#include "platform/os/Process.h"

namespace os {

Text ConsoleOutputText(const Text& bytes) {
  return bytes;
}

Text ConsolePrintText(const Text& gbk) {
  return gbk;
}

}  // namespace os
