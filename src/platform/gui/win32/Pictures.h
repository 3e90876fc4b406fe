#pragma once
// Pictures compiled into the program as resources (Resources.rc).

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "text/Text.h"

namespace gui::win32 {

// The application's own icon at the given size (shared; never destroyed).
HICON ApplicationIcon(int size);
// The icon of that name ("app-icon") at size x size; null when the resources
// hold none of that name. The caller destroys it.
HICON LoadPicture(const Text& name, int size);
// The toolbar's pictures, drawn at the largest of 24, 36 and 48 pixels that
// is at most `side`. The caller destroys the list.
HIMAGELIST LoadToolbarPictures(int side, int count);

}  // namespace gui::win32
