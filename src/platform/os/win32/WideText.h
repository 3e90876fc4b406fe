#pragma once
// Texts at the edge of Windows. Inside the program every text is GBK bytes;
// Windows takes and gives UTF-16 through its "W" functions. The conversion
// names code page 936 itself, so it is the same whatever the system's code
// page is (936, 950, 1252 or 65001).

#include <string>
#include <string_view>

#include "text/Text.h"

namespace os {

// GBK to UTF-16. A four-byte escape that PathFromWide wrote gives back its
// character; other bytes that are not GBK give what Windows makes of them.
std::wstring WideFromGbk(std::string_view gbk);

// UTF-16 to GBK; a character that GBK has not becomes "?".
Text GbkFromWide(std::wstring_view wide);

// UTF-16 to GBK for a path: a character that GBK has not (Korean, an emoji)
// is kept as a four-byte escape of its UTF-16 code unit, which GBK's own
// characters never form (their second byte is never a digit), so that
// WideFromGbk gives the path back exactly. Stepping by GBK characters, an
// escape is two characters and never holds "\".
Text PathFromWide(std::wstring_view wide);

// Bytes written in another code page (a console's output), as GBK. Bytes
// that are no character of that code page, and characters GBK has not,
// become "?" or another stand-in; nothing is dropped without a trace.
Text GbkFromCodePage(std::string_view bytes, unsigned codePage);

// GBK as bytes of another code page (what a console program prints there);
// a character that code page has not becomes its stand-in ("?").
Text CodePageFromGbk(std::string_view gbk, unsigned codePage);

// Texts the system hands over or takes in its ANSI code page (the socket
// library's and the IP helper's names), from and to GBK.
Text GbkFromAnsi(std::string_view text);
Text AnsiFromGbk(std::string_view gbk);

}  // namespace os
