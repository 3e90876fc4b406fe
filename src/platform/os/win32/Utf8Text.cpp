#include "platform/os/Utf8Text.h"

#include <windows.h>

#include "platform/os/win32/WideText.h"

namespace os {

std::string Utf8FromGbk(std::string_view gbk) {
  const std::wstring wide = WideFromGbk(gbk);
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

}  // namespace os
