#pragma once
// How the console programs write. They print CR LF themselves: standard
// output must pass the bytes unchanged, where the C library would otherwise
// turn "\n" into "\r\n". And they print in the console's code page, as the
// system's own commands do: the GBK texts are converted where that is not
// GBK (on Windows outside a Simplified Chinese system).

#include <cstdio>

#include "platform/os/Process.h"
#include "text/Text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

inline void SetBinaryOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}
#else
inline void SetBinaryOutput() {}
#endif

// Writes the GBK text to standard output at once.
inline void Print(const Text& text) {
  const Text bytes = os::ConsolePrintText(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}
