// Console texts in the console's code page: a hidden console child prints in
// the OEM code page, which is GBK only on a Simplified Chinese system.

#include <windows.h>

#include "platform/os/Process.h"
#include "platform/os/win32/WideText.h"

namespace os {

Text ConsoleOutputText(const Text& bytes) {
  return GbkFromCodePage(bytes, GetOEMCP());
}

Text ConsolePrintText(const Text& gbk) {
  return CodePageFromGbk(gbk, GetOEMCP());
}

}  // namespace os
