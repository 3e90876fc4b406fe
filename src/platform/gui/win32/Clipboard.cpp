// The clipboard, as Unicode text (CF_UNICODETEXT): other programs get the
// text whatever their code page, and Windows makes the plain-text forms
// (CF_TEXT, CF_OEMTEXT) in the system's code page for those that ask for them.
#include <windows.h>

#include <cstring>
#include <cwchar>

#include "platform/gui/Gui.h"
#include "platform/gui/win32/GuiThread.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace {

// Another program may hold the clipboard for a moment.
bool OpenTheClipboard() {
  HWND owner = static_cast<HWND>(win32::CallWindowHandle());
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

bool SetClipboardText(const Text& text) {
  bool taken = false;
  win32::CallOnGui([&] {
    const std::wstring wide = win32::WideFromGbk(text);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return;
    if (void* units = GlobalLock(memory)) {
      std::memcpy(units, wide.c_str(), bytes);
      GlobalUnlock(memory);
    }
    if (!OpenTheClipboard()) {
      GlobalFree(memory);
      return;
    }
    EmptyClipboard();
    taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!taken) GlobalFree(memory);
    CloseClipboard();
  });
  return taken;
}

// Text another program put there in its own code page comes as Unicode too:
// Windows converts it with the locale the program gave it.
Text ClipboardText() {
  Text text;
  win32::CallOnGui([&] {
    if (!OpenTheClipboard()) return;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* units = static_cast<const wchar_t*>(GlobalLock(memory))) {
        text = win32::GbkFromWide({units, wcsnlen(units, GlobalSize(memory) / sizeof(wchar_t))});
        GlobalUnlock(memory);
      }
    }
    CloseClipboard();
  });
  return text;
}

}  // namespace gui
