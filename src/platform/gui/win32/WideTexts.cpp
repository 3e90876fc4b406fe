#include "platform/gui/win32/WideTexts.h"

#include <algorithm>

namespace gui::win32 {

std::wstring WideWindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::clamp(got, 0, length)));
  return text;
}

Text WindowTextOf(HWND hwnd) {
  return GbkFromWide(WideWindowText(hwnd));
}

void SetWindowTextOf(HWND hwnd, const Text& text) {
  SetWindowTextW(hwnd, WideFromGbk(text).c_str());
}

Text ItemTextOf(HWND hwnd, UINT lengthMessage, UINT textMessage, int index) {
  const auto item = static_cast<WPARAM>(index);
  const LRESULT length = SendMessageW(hwnd, lengthMessage, item, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(hwnd, textMessage, item, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, length)));
  return GbkFromWide(text);
}

void CopyToBuffer(std::wstring_view text, wchar_t* buffer, int capacity) {
  if (!buffer || capacity <= 0) return;
  const size_t n = std::min(text.size(), static_cast<size_t>(capacity) - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = L'\0';
}

}  // namespace gui::win32
