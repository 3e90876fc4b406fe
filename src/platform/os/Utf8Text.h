#pragma once
// Texts for files other programs read as UTF-8 (a CSV file). Inside the
// program every text is GBK bytes; this is the edge where they leave it.

#include <string>
#include <string_view>

#include "text/Text.h"

namespace os {

// GBK to UTF-8, as code page 936 reads it (0x80 is the euro sign). A byte
// that starts no GBK character becomes U+FFFD on Linux and what Windows
// makes of it on Windows; the text after it is converted as usual.
std::string Utf8FromGbk(std::string_view gbk);

}  // namespace os
