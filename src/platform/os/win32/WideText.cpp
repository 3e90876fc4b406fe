#include "platform/os/win32/WideText.h"

#include <windows.h>

namespace os {
namespace {

constexpr UINT kGbk = 936;

// An escape is four bytes: lead, digit, lead, digit, as GB18030 writes the
// characters GBK has not. Its number is the UTF-16 code unit.
constexpr unsigned char kLeadFirst = 0x81, kLeadCount = 126, kDigit = 0x30;

bool IsLead(unsigned char c) {
  return c >= kLeadFirst && c < kLeadFirst + kLeadCount;
}
bool IsDigit(unsigned char c) {
  return c >= kDigit && c < kDigit + 10;
}

bool IsEscapeAt(std::string_view text, size_t i) {
  return i + 3 < text.size() && IsLead(text[i]) && IsDigit(text[i + 1]) && IsLead(text[i + 2]) &&
         IsDigit(text[i + 3]);
}

void AppendEscape(Text& out, wchar_t unit) {
  unsigned n = static_cast<unsigned>(unit);
  out += static_cast<char>(kLeadFirst + n / (10 * kLeadCount * 10));
  out += static_cast<char>(kDigit + n / (kLeadCount * 10) % 10);
  out += static_cast<char>(kLeadFirst + n / 10 % kLeadCount);
  out += static_cast<char>(kDigit + n % 10);
}

wchar_t EscapedUnit(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned n = (byte(0) - kLeadFirst) * 10 * kLeadCount * 10 +
                     (byte(1) - kDigit) * kLeadCount * 10 + (byte(2) - kLeadFirst) * 10 +
                     (byte(3) - kDigit);
  return static_cast<wchar_t>(n);
}

// Whether the text rules step through the bytes as Windows reads them: a
// byte below 0x80 alone, a lead byte (0x81 to 0xFE) with the byte after it.
// Code page 936 also has characters of one byte 0x80 (the euro sign) and
// 0xFF, which the rules would take as the first byte of two.
bool StepsAsGbk(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
    } else if (IsLead(c) && i + 1 < text.size()) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

std::wstring Decode(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (n <= 0) return {};
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), n);
  return wide;
}

// UTF-16 to the code page; a character it has not becomes its stand-in.
Text Encode(UINT codePage, std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  Text text(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
  return text;
}

}  // namespace

std::wstring WideFromGbk(std::string_view gbk) {
  std::wstring wide;
  size_t run = 0, i = 0;
  while (i < gbk.size()) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    if (c < 0x80) {
      ++i;
    } else if (IsEscapeAt(gbk, i)) {
      wide += Decode(kGbk, gbk.substr(run, i - run));
      wide += EscapedUnit(gbk, i);
      i += 4;
      run = i;
    } else {
      i += 2;
    }
  }
  wide += Decode(kGbk, gbk.substr(run));
  return wide;
}

Text GbkFromWide(std::wstring_view wide) {
  return Encode(kGbk, wide);
}

Text PathFromWide(std::wstring_view wide) {
  Text whole = Encode(kGbk, wide);
  if (StepsAsGbk(whole) && Decode(kGbk, whole) == wide) return whole;
  Text path;
  for (size_t i = 0; i < wide.size(); ++i) {
    const std::wstring_view unit = wide.substr(i, 1);
    const Text one = Encode(kGbk, unit);
    // A character GBK has not, one that Windows maps to a look-alike, or one
    // the text rules would step through wrongly.
    if (one.empty() || !StepsAsGbk(one) || Decode(kGbk, one) != unit)
      AppendEscape(path, wide[i]);
    else
      path += one;
  }
  return path;
}

Text GbkFromCodePage(std::string_view bytes, unsigned codePage) {
  if (codePage == kGbk) return Text(bytes);
  return GbkFromWide(Decode(codePage, bytes));
}

Text CodePageFromGbk(std::string_view gbk, unsigned codePage) {
  if (codePage == kGbk) return Text(gbk);
  return Encode(codePage, WideFromGbk(gbk));
}

Text GbkFromAnsi(std::string_view text) {
  return GbkFromCodePage(text, GetACP());
}

Text AnsiFromGbk(std::string_view gbk) {
  return CodePageFromGbk(gbk, GetACP());
}

}  // namespace os
