#pragma once
// The toolkit's texts at the edge of Windows: GBK bytes inside the program,
// UTF-16 for the "W" functions, converted with code page 936 named (never the
// system's code page), so the windows read right on any system locale.

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/os/win32/WideText.h"
#include "text/Text.h"

namespace gui::win32 {

using os::GbkFromWide;
using os::WideFromGbk;

// A window's own text (a title, a caption, an edit box's contents).
std::wstring WideWindowText(HWND hwnd);
Text WindowTextOf(HWND hwnd);
void SetWindowTextOf(HWND hwnd, const Text& text);

// An item of a list box or a combo box, asked for with the control's length
// and text messages (LB_GETTEXTLEN and LB_GETTEXT, or the CB_ pair).
Text ItemTextOf(HWND hwnd, UINT lengthMessage, UINT textMessage, int index);

// Copies as much of text as fits into a buffer of `capacity` units that
// Windows handed over, always ending it with a zero.
void CopyToBuffer(std::wstring_view text, wchar_t* buffer, int capacity);

}  // namespace gui::win32
