// The grid's cells as the mouse finds them, and where they are on the screen.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "platform/gui/win32/GridExtras.h"

namespace gui::win32 {
namespace {

HWND HeaderOf(HWND list) {
  return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
}

// Header items are the grid's columns in order; a hidden column has no width.
int ColumnAtX(HWND list, int x) {
  HWND header = HeaderOf(list);
  if (!header) return kNoCell;
  POINT point{x, 0};
  MapWindowPoints(list, header, &point, 1);
  const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  for (int c = 0; c < count; ++c) {
    RECT item{};
    if (SendMessageW(header, HDM_GETITEMRECT, c, reinterpret_cast<LPARAM>(&item)) &&
        item.right > item.left && point.x >= item.left && point.x < item.right)
      return c;
  }
  return kNoCell;
}

// Rows are all as high as the first one shown.
int RowAtY(HWND list, int y) {
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  if (count <= 0) return kNoCell;
  const int top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
  RECT first{};
  first.left = LVIR_BOUNDS;
  if (!SendMessageW(list, LVM_GETITEMRECT, top, reinterpret_cast<LPARAM>(&first))) return kNoCell;
  const int height = first.bottom - first.top;
  if (height <= 0 || y < first.top) return kNoCell;
  const int item = top + (y - first.top) / height;
  return item < count ? item + 1 : kNoCell;
}

RECT HeaderPlace(HWND list) {
  RECT place{};
  HWND header = HeaderOf(list);
  if (header && IsWindowVisible(header)) {
    GetWindowRect(header, &place);
    MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&place), 2);
  }
  return place;
}

}  // namespace

CellPlace CellAtPoint(HWND list, POINT client) {
  const int column = ColumnAtX(list, client.x);
  const RECT header = HeaderPlace(list);
  if (PtInRect(&header, client)) return {0, column};
  return {RowAtY(list, client.y), column};
}

POINT CellOnScreen(HWND list, int row, int column) {
  RECT place{};
  GetClientRect(list, &place);
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  HWND header = HeaderOf(list);
  if (row >= 1 && row <= count && column >= 0) {
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    if (SendMessageW(list, LVM_GETSUBITEMRECT, row - 1, reinterpret_cast<LPARAM>(&cell))) {
      // The first column's bounds are the whole row's.
      if (column == 0) cell.right = cell.left + SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0);
      place = cell;
    }
  } else if (row == 0 && column >= 0 && header &&
             SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&place))) {
    MapWindowPoints(header, list, reinterpret_cast<POINT*>(&place), 2);
  }
  POINT point{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  ClientToScreen(list, &point);
  return point;
}

}  // namespace gui::win32
