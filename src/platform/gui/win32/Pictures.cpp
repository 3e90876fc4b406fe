#include "platform/gui/win32/Pictures.h"

#include <string>

#include "platform/gui/win32/WideTexts.h"

namespace gui::win32 {

namespace {

// Resource names are plain words; "#12" would name a number instead.
bool HasPicture(const Text& name) {
  if (name.empty() || name.find_first_of("#/\\") != Text::npos) return false;
  return FindResourceW(GetModuleHandleW(nullptr), WideFromGbk(name).c_str(), RT_GROUP_ICON) !=
         nullptr;
}

}  // namespace

HICON LoadPicture(const Text& name, int size) {
  if (!HasPicture(name)) return nullptr;
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), WideFromGbk(name).c_str(), IMAGE_ICON, size, size, 0));
}

HICON ApplicationIcon(int size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"app-icon", IMAGE_ICON, size, size, LR_SHARED));
}

// One bitmap per size holds all toolbar pictures side by side, so the list
// is filled in one step: loading them one by one costs far more at start.
HIMAGELIST LoadToolbarPictures(int side, int count) {
  int size = 24;
  for (int drawn : {48, 36, 24}) {
    if (drawn <= side) {
      size = drawn;
      break;
    }
  }
  HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32, count, 0);
  const std::wstring name = L"toolbar-" + std::to_wstring(size);
  auto strip = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (list && strip) ImageList_Add(list, strip, nullptr);
  if (strip) DeleteObject(strip);
  return list;
}

}  // namespace gui::win32
