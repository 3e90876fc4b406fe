// Texts at the edge of Windows: GBK to UTF-16 and back, paths with
// characters GBK has not, and other code pages (a console's output).

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/os/win32/WideText.h"
#include "text/Text.h"

namespace {

// True when the bytes are GBK that Windows' code page 936 reads without a
// fault, so that every parser can step through them.
bool IsCleanGbk(const Text& text) {
  if (text.empty()) return true;
  return MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                             nullptr, 0) > 0;
}

TEST(WideText, GbkAndUtf16RoundTrip) {
  const Text gbk = "正在 Ping 主机 [127.0.0.1] config.ini";
  const std::wstring wide = L"正在 Ping 主机 [127.0.0.1] config.ini";
  EXPECT_EQ(os::WideFromGbk(gbk), wide);
  EXPECT_EQ(os::GbkFromWide(wide), gbk);
  EXPECT_EQ(os::PathFromWide(wide), gbk);
  EXPECT_EQ(os::WideFromGbk(""), L"");
  EXPECT_EQ(os::GbkFromWide(L"설"), "?");  // not a path: no escape
}

TEST(WideText, PathsOutsideGbkComeBackExactly) {
  const std::wstring paths[] = {
      L"C:\\users\\설정🙂中文\\config.ini", L"D:\\한국어\\😀😀\\updata.exe",
      L"\\\\server\\ß€ü\\x\uF8F5",  // € and U+F8F5 are one byte ≥ 0x80 in code page 936
      L"C:\\中\\a1\\乗\\",          // 乗 ends in the byte of "\"
  };
  for (const std::wstring& wide : paths) {
    const Text path = os::PathFromWide(wide);
    EXPECT_EQ(os::WideFromGbk(path), wide) << path;
    // Separators are found by character as the program steps through the
    // path: the same count and the same last one as in UTF-16.
    int separators = 0;
    for (int at = find(path, "\\"); at > 0; at = find(path, "\\", at + 1)) ++separators;
    size_t wideSeparators = 0;
    for (wchar_t c : wide) wideSeparators += c == L'\\';
    EXPECT_EQ(separators, static_cast<int>(wideSeparators)) << path;
    const int last = findLast(path, "\\");
    EXPECT_EQ(os::WideFromGbk(left(path, last - 1)), wide.substr(0, wide.rfind(L'\\'))) << path;
  }
}

// Every UTF-16 unit between two separators: whatever GBK has not becomes an
// escape of two characters without "\", and the path comes back unit for unit.
TEST(WideText, EveryUnitOfAPathComesBack) {
  int escaped = 0;
  for (unsigned unit = 1; unit <= 0xFFFF; ++unit) {
    const std::wstring wide = L"a\\" + std::wstring(1, static_cast<wchar_t>(unit)) + L"\\b";
    const Text path = os::PathFromWide(wide);
    ASSERT_EQ(os::WideFromGbk(path), wide) << "unit " << unit;
    if (unit == L'\\') continue;
    ASSERT_EQ(find(path, "\\"), 2) << "unit " << unit;
    ASSERT_EQ(findLast(path, "\\"), length(path) - 1) << "unit " << unit;
    if (length(path) == 8) ++escaped;
  }
  // Korean, emoji halves and the rest of what GBK has not.
  EXPECT_GT(escaped, 10000);
}

TEST(WideText, OtherCodePagesComeOutAsGbk) {
  struct Case {
    unsigned codePage;
    std::string bytes;
    Text gbk;
  };
  const Case cases[] = {
      {936, "\xD6\xD0\xCE\xC4", "中文"},
      {950, "\xA4\xA4\xA4\xE5\xBA\xF4\xB8\xF4", "中文網路"},
      {437, "caf\x82 \xC4\xC4", "café ──"},
      {850, "Direcci\xA2n", "Dirección"},
      {65001, "\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9", "中文 café"},
      {65001, "\xEC\x84\xA4", "?"},  // 설: GBK has it not
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::GbkFromCodePage(c.bytes, c.codePage), c.gbk) << c.codePage << " " << c.bytes;
    EXPECT_EQ(os::CodePageFromGbk(c.gbk, c.codePage), c.gbk == "?" ? "?" : c.bytes)
        << c.codePage << " " << c.gbk;
  }
  EXPECT_EQ(os::CodePageFromGbk("中文 é", 437), "?? \x82");
}

// Names the system hands over in its ANSI code page (host and adapter names).
TEST(WideText, AnsiNamesComeOutAsGbk) {
  struct Case {
    unsigned codePage;
    std::string ansi;
    Text gbk;
  };
  const Case cases[] = {
      {936, "主机-01", "主机-01"},
      {950, "\xA5\x44\xBE\xF7-01", "主機-01"},
      {1252, "caf\xE9-01", "café-01"},
  };
  bool tested = false;
  for (const Case& c : cases) {
    if (c.codePage != GetACP()) continue;
    EXPECT_EQ(os::GbkFromAnsi(c.ansi), c.gbk);
    EXPECT_EQ(os::AnsiFromGbk(c.gbk), c.ansi);
    tested = true;
  }
  if (!tested) GTEST_SKIP() << "no case for ANSI code page " << GetACP();
}

// Bytes that are no text of their code page: the text around them stays,
// and what comes out is GBK a parser can step through.
TEST(WideText, BytesInvalidInTheirCodePageGiveGbk) {
  struct Case {
    unsigned codePage;
    std::string bytes;
  };
  const Case cases[] = {
      {950, "a\xA4"},  // a lead byte at the end
      {950,
       "a\xFF\xFF"
       "b"},  // no Big5 character
      {950,
       "a\xA4\x0D\x0A"
       "b"},             // a lead byte before CR LF
      {65001, "a\xC3"},  // a sequence cut off
      {65001,
       "a\xFF\xFE"
       "b"},  // bytes UTF-8 never uses
      {65001,
       "a\xC0\xAF"
       "b"},  // an overlong "/"
      {65001,
       "a\xED\xA0\x80"
       "b"},  // a surrogate
      {65001,
       "a\x80\x80\x80\x80"
       "b"},
      {437, std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    const Text gbk = os::GbkFromCodePage(c.bytes, c.codePage);
    EXPECT_TRUE(IsCleanGbk(gbk)) << c.codePage << " " << c.bytes;
    EXPECT_EQ(gbk.substr(0, 1), "a") << c.codePage << " " << c.bytes;
    if (c.bytes.back() == 'b') {
      EXPECT_EQ(gbk.back(), 'b') << c.codePage << " " << c.bytes;
    }
  }
}

}  // namespace
