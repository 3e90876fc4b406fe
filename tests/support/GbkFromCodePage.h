#pragma once
// Console output as the capture hands it on: bytes a Windows console
// program wrote in its code page (437 for English, 950 for Traditional
// Chinese, 936 for Simplified Chinese), converted to GBK. On Windows the
// system converts (os::GbkFromCodePage); on Linux glibc's iconv does, and a
// byte sequence that is not valid in the code page, or a character GBK has
// not, becomes "?", as it does on Windows.

#include <string>

#include "text/Text.h"

#ifdef _WIN32
#include "platform/os/win32/WideText.h"
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace test {

inline Text GbkFromCodePage(const std::string& bytes, unsigned codePage) {
  if (codePage == 936) return bytes;
#ifdef _WIN32
  return os::GbkFromCodePage(bytes, codePage);
#else
  iconv_t convert = iconv_open("GBK", ("CP" + std::to_string(codePage)).c_str());
  if (convert == reinterpret_cast<iconv_t>(-1)) return "(no conversion from this code page)";
  Text gbk;
  std::string input = bytes;
  char* in = input.data();
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char buffer[256];
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = iconv(convert, &in, &inLeft, &out, &outLeft);
    gbk.append(buffer, static_cast<size_t>(out - buffer));
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      // Invalid or cut off in the code page, or not in GBK: one "?", and on.
      gbk += '?';
      ++in;
      --inLeft;
      iconv(convert, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(convert);
  return gbk;
#endif
}

}  // namespace test
