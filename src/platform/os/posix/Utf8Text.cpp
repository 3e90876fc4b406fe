#include "platform/os/Utf8Text.h"

#include <errno.h>
#include <iconv.h>

namespace os {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

std::string Utf8FromGbk(std::string_view gbk) {
  std::string utf8;
  if (gbk.empty()) return utf8;
  // glibc's GBK is code page 936, the euro sign at 0x80 included.
  iconv_t converter = iconv_open("UTF-8", "GBK");
  if (converter == reinterpret_cast<iconv_t>(-1)) return utf8;
  char* in = const_cast<char*>(gbk.data());
  size_t inLeft = gbk.size();
  size_t used = 0;
  while (inLeft > 0) {
    // No byte of GBK takes more than three in UTF-8, so this always fits.
    utf8.resize(used + inLeft * 3);
    char* out = utf8.data() + used;
    size_t outLeft = utf8.size() - used;
    size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    used = utf8.size() - outLeft;
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a character cut off at the end: the byte starts
    // no GBK character. Mark it and go on with the next one.
    utf8.replace(used, kReplacement.size(), kReplacement);
    used += kReplacement.size();
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  utf8.resize(used);
  return utf8;
}

}  // namespace os
