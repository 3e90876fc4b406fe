#pragma once
// What a Win32 control draws of itself (its client area), read back as
// 32-bit DIB pixels, 0x00RRGGBB, row after row.

#include <windows.h>

#include <vector>

namespace gui::test {

// onWhite: the bitmap is white before the control draws, for controls that
// leave their background to the window below; otherwise it starts black.
inline std::vector<DWORD> PrintedClient(HWND control, bool onWhite) {
  RECT client{};
  GetClientRect(control, &client);
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  if (onWhite) FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  GdiFlush();
  const auto* first = static_cast<const DWORD*>(bits);
  std::vector<DWORD> pixels(first, first + client.right * client.bottom);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

}  // namespace gui::test
