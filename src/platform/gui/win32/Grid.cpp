// The grid: a list view in report mode over our own model of cells, whose
// row 0 is shown as the column headers. Every cell is drawn here, with its
// colour and alignment, and the cursor cell carries a focus rectangle.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "platform/gui/GridView.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/GridExtras.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

constexpr int kCellPadding = 4;
constexpr COLORREF kCursorRowColor = RGB(204, 232, 255);
// Changes are drawn together at most this often: a grid that workers write
// to many times a second must not spend the GUI thread on painting.
constexpr UINT kRepaintMs = 40;
constexpr UINT_PTR kRepaintTimer = 1;

UINT DrawAlignment(Align align) {
  return align == Align::Center ? DT_CENTER : align == Align::Right ? DT_RIGHT : DT_LEFT;
}

int HeaderFormat(Align align) {
  return align == Align::Center  ? LVCFMT_CENTER
         : align == Align::Right ? LVCFMT_RIGHT
                                 : LVCFMT_LEFT;
}

class GridWindow : public ControlWindow, public detail::GridView, public GridObserver {
 public:
  GridWindow(HWND parent, const RECT& place, int id) {
    cells.SetObserver(this);
    MakeChild(this, WC_LISTVIEWW,
              WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
              WS_EX_CLIENTEDGE, parent, place, id);
    SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    Attach(reinterpret_cast<HWND>(SendMessageW(hwnd, LVM_GETHEADER, 0, 0)), this);
    Subclass();
    cells.SetRows(1);
    // Until its window first shows, the list does not lay itself out again
    // for every column and width that the window's set-up gives it.
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    redrawOff_ = true;
  }

  void BeforeShowing() override {
    if (!redrawOff_) return;
    redrawOff_ = false;
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  }

  int CursorRow() const override { return cursorRow_; }
  int CursorColumn() const override { return cursorRow_ > 0 ? cursorColumn_ : 0; }

  void PlaceCursor(int row, int column) override { MoveCursor(row, column); }

  // The user's moves raise the cursor-moved event; the program's do not.
  void UserPlaceCursor(int row, int column) override {
    if (MoveCursor(row, column)) Raise(core, &ControlCore::onEvent);
  }

  void RightClick() override { Raise(core, &ControlCore::onSecondEvent); }

  void ToolTipsWanted() override { tips_.Enable(hwnd); }
  void Hovered(int row, int column) override { tips_.Hover(row, column); }

  bool IsDataCell(int row, int column) const {
    return row >= 1 && row < cells.Rows() && column >= 0 && column < cells.Columns();
  }

  // Moves the cursor to a data cell, or takes it away; true when it moved.
  bool MoveCursor(int row, int column) {
    const int oldRow = cursorRow_, oldColumn = cursorColumn_;
    if (IsDataCell(row, column)) {
      cursorRow_ = row;
      cursorColumn_ = column;
    } else {
      cursorRow_ = 0;
      cursorColumn_ = 0;
    }
    if (cursorRow_ == oldRow && cursorColumn_ == oldColumn) return false;
    if (cursorRow_ > 0) SendMessageW(hwnd, LVM_ENSUREVISIBLE, cursorRow_ - 1, FALSE);
    Repaint();
    return true;
  }

  void RowsInserted(int first, int) override { RowsChanged(first == 0); }
  void RowsRemoved(int first, int) override { RowsChanged(first == 0); }
  void ColumnsChanged(int, int) override { ShowColumns(); }
  void CellsChanged(const CellRectangle& changed) override {
    if (changed.top == 0)
      HeaderChanged();
    else
      Repaint();
  }

  // The cursor follows the rows that are left: it stays on its row number
  // while rows remain, otherwise it goes to the last row or away.
  void RowsChanged(bool headerToo) {
    // The list takes its new item count when it next handles a message (see
    // Message): each count lays out the list and its scroll bar again, which
    // a table filled row by row must not pay for every row.
    itemCountStale_ = true;
    if (cursorRow_ >= cells.Rows()) cursorRow_ = cells.Rows() > 1 ? cells.Rows() - 1 : 0;
    if (cursorColumn_ >= cells.Columns()) cursorColumn_ = std::max(cells.Columns() - 1, 0);
    if (cells.Columns() == 0) cursorRow_ = 0;
    if (headerToo)
      HeaderChanged();
    else
      Repaint();
  }

  // The list's columns follow the grid's; the widths come after.
  void ShowColumns() {
    const int wanted = cells.Columns();
    while (ListColumns() > wanted) SendMessageW(hwnd, LVM_DELETECOLUMN, ListColumns() - 1, 0);
    while (ListColumns() < wanted) {
      LVCOLUMNW column{};
      column.mask = LVCF_WIDTH | LVCF_FMT | LVCF_TEXT;
      column.fmt = LVCFMT_LEFT;
      column.cx = Scale(kDefaultColumnWidth);
      column.pszText = const_cast<wchar_t*>(L"");
      SendMessageW(hwnd, LVM_INSERTCOLUMNW, ListColumns(), reinterpret_cast<LPARAM>(&column));
    }
    headers_.resize(static_cast<size_t>(ListColumns()));
    RowsChanged(true);
  }

  // The header row changed: the column headers whose text or alignment
  // differs from what they show are set again. Only those: setting a header
  // item lays out the header and the list again.
  void HeaderChanged() {
    for (int c = 0; c < cells.Columns() && c < static_cast<int>(headers_.size()); ++c) {
      const GridCell* cell = cells.Cell(0, c);
      HeaderItem wanted{cell ? cell->text : Text(), HeaderFormat(cells.Alignment(0, c))};
      if (wanted.text == headers_[c].text && wanted.format == headers_[c].format) continue;
      std::wstring shown = WideFromGbk(wanted.text);
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_FMT;
      column.pszText = shown.data();
      column.fmt = wanted.format;
      SendMessageW(hwnd, LVM_SETCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
      if (c == 0) AlignFirstHeader(wanted.format);
      headers_[c] = std::move(wanted);
    }
    Repaint();
  }

  // The list keeps its first column's header left-aligned whatever it is
  // told; the header item itself takes the alignment (LVCFMT_ and HDF_
  // alignments have the same values).
  void AlignFirstHeader(int format) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd, LVM_GETHEADER, 0, 0));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!header || !SendMessageW(header, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return;
    item.fmt = (item.fmt & ~HDF_JUSTIFYMASK) | format;
    SendMessageW(header, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }

  // The list is drawn again shortly, once for all changes until then.
  void Repaint() {
    if (repaintPending_) return;
    repaintPending_ = SetTimer(hwnd, kRepaintTimer, kRepaintMs, nullptr) != 0;
    if (!repaintPending_) InvalidateRect(hwnd, nullptr, FALSE);
  }

  LRESULT Notify(NMHDR* header, bool& handled) override {
    switch (header->code) {
      case NM_CUSTOMDRAW:
        handled = true;
        return CustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(header));
      case LVN_GETDISPINFOW:
        // The list asks for a cell's text (to read it out, or for
        // LVM_GETITEMTEXT): the text the cell is drawn with.
        GiveText(reinterpret_cast<NMLVDISPINFOW*>(header)->item);
        handled = true;
        return 0;
      case LVN_COLUMNCLICK:
        // A click on the header row takes the cursor off the data rows.
        UserPlaceCursor(0, 0);
        handled = true;
        return 0;
      case HDN_BEGINTRACKW:
      case HDN_DIVIDERDBLCLICKW: {
        // A hidden column stays hidden.
        const int column = reinterpret_cast<NMHEADERW*>(header)->iItem;
        handled = Width(column) == 0 && column >= 0 && column < cells.Columns();
        return handled ? TRUE : FALSE;
      }
      default:
        return 0;
    }
  }

  // The mouse and the keys move our cursor; the list's own selection is
  // not used.
  bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    // Whatever the list does next (paint, scroll, hit-test, answer a
    // question about its items), it does with the cells' row count.
    if (message != WM_DESTROY) SyncItemCount();
    if (tips_.Message(hwnd, *this, message, wParam, lParam, result)) return true;
    // The key's release is taken too, so that no second menu follows.
    if (bool pressed = false; IsMenuKey(message, wParam, pressed) && ShowsMenus()) {
      if (pressed) OpenMenuAtCursor();
      result = 0;
      return true;
    }
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd);
        LVHITTESTINFO hit{};
        hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (SendMessageW(hwnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0 &&
            hit.iItem >= 0)
          UserPlaceCursor(hit.iItem + 1, hit.iSubItem);
        if (message == WM_LBUTTONDBLCLK) {
          const CellPlace cell = CellAtPoint(hwnd, hit.pt);
          RaiseDoubleClick(cell.row, cell.column);
        }
        result = 0;
        return true;
      }
      case WM_RBUTTONDOWN:
      case WM_RBUTTONDBLCLK:
        // Anywhere on the grid, below the rows too; the cursor stays.
        SetFocus(hwnd);
        RightClick();
        result = 0;
        return true;
      case WM_RBUTTONUP: {
        const POINT client{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        POINT onScreen = client;
        ClientToScreen(hwnd, &onScreen);
        const CellPlace cell = CellAtPoint(hwnd, client);
        OpenMenuAt(cell.row, cell.column, {onScreen.x, onScreen.y});
        result = 0;
        return true;
      }
      case WM_CONTEXTMENU:
        // The header's right button, or the keyboard where the system makes one.
        if (!OpenContextMenu(lParam)) return false;
        result = 0;
        return true;
      case WM_KEYDOWN:
        if (MoveByKey(static_cast<int>(wParam))) {
          result = 0;
          return true;
        }
        return false;
      case WM_CHAR:
        result = 0;  // no search by typing: it would move the list's own selection
        return true;
      case WM_GETDLGCODE:
        result = DLGC_WANTARROWS;
        return true;
      case WM_TIMER:
        if (wParam != kRepaintTimer) return false;
        KillTimer(hwnd, kRepaintTimer);
        repaintPending_ = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        result = 0;
        return true;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);
        return false;
      default:
        return false;
    }
  }

 protected:
  detail::ScreenPoint CellOnScreen(int row, int column) const override {
    const POINT point = win32::CellOnScreen(hwnd, row, column);
    return {point.x, point.y};
  }

  int ShowMenu(const std::vector<MenuItem>& items, detail::ScreenPoint at) override {
    return PickFromPopupMenu(items, GetAncestor(hwnd, GA_ROOT), {at.x, at.y});
  }

 private:
  void SyncItemCount() {
    if (!itemCountStale_) return;
    itemCountStale_ = false;  // first: the list's own messages come through Message
    SendMessageW(hwnd, LVM_SETITEMCOUNT, std::max(cells.Rows() - 1, 0),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  }

  // A screen point of (-1, -1) is the keyboard's: the cursor cell.
  bool OpenContextMenu(LPARAM screenPoint) {
    const POINT onScreen{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    if (onScreen.x == -1 && onScreen.y == -1) return OpenMenuAtCursor();
    POINT client = onScreen;
    ScreenToClient(hwnd, &client);
    const CellPlace cell = CellAtPoint(hwnd, client);
    return OpenMenuAt(cell.row, cell.column, {onScreen.x, onScreen.y});
  }

  int ListColumns() const {
    HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd, LVM_GETHEADER, 0, 0));
    return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  }

  // Only a width that differs is set: the user may have dragged it.
  void ShowWidth(int column, int width) override {
    const int pixels = Scale(width);
    if (SendMessageW(hwnd, LVM_GETCOLUMNWIDTH, column, 0) != pixels)
      SendMessageW(hwnd, LVM_SETCOLUMNWIDTH, column, pixels);
  }

  int VisibleRows() const {
    return std::max(1, static_cast<int>(SendMessageW(hwnd, LVM_GETCOUNTPERPAGE, 0, 0)));
  }

  bool MoveByKey(int key) {
    const int last = cells.Rows() - 1;
    if (last < 1 || cells.Columns() == 0) return false;
    int row = cursorRow_ > 0 ? cursorRow_ : 0;
    int column = cursorRow_ > 0 ? cursorColumn_ : 0;
    switch (key) {
      case VK_UP:
        row = std::max(row - 1, 1);
        break;
      case VK_DOWN:
        row = std::min(row + 1, last);
        break;
      case VK_LEFT:
        column = std::max(column - 1, 0);
        row = std::max(row, 1);
        break;
      case VK_RIGHT:
        column = std::min(column + 1, cells.Columns() - 1);
        row = std::max(row, 1);
        break;
      case VK_PRIOR:
        row = std::max(row - VisibleRows(), 1);
        break;
      case VK_NEXT:
        row = std::min(row + VisibleRows(), last);
        break;
      case VK_HOME:
        row = 1;
        break;
      case VK_END:
        row = last;
        break;
      default:
        return false;
    }
    UserPlaceCursor(row, column);
    return true;
  }

  RECT CellRect(int item, int column) const {
    RECT rect{};
    rect.top = column;
    rect.left = LVIR_BOUNDS;
    SendMessageW(hwnd, LVM_GETSUBITEMRECT, item, reinterpret_cast<LPARAM>(&rect));
    if (column == 0) {
      // The first column's bounds are the whole row's.
      rect.right = rect.left + static_cast<int>(SendMessageW(hwnd, LVM_GETCOLUMNWIDTH, 0, 0));
    }
    return rect;
  }

  LRESULT CustomDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        DrawCell(draw.nmcd.hdc, static_cast<int>(draw.nmcd.dwItemSpec) + 1, draw.iSubItem);
        return CDRF_SKIPDEFAULT;
      default:
        return CDRF_DODEFAULT;
    }
  }

  // What a data cell shows, as Windows takes it.
  std::wstring ShownText(int row, int column) const {
    const GridCell* cell = cells.Cell(row, column);
    return cell ? WideFromGbk(cell->text) : std::wstring();
  }

  void GiveText(LVITEMW& item) const {
    if (item.mask & LVIF_TEXT)
      CopyToBuffer(ShownText(item.iItem + 1, item.iSubItem), item.pszText, item.cchTextMax);
  }

  void DrawCell(HDC dc, int row, int column) {
    const GridCell* cell = cells.Cell(row, column);
    RECT rect = CellRect(row - 1, column);
    if (rect.right <= rect.left) return;
    const bool cursorRow = row == cursorRow_;
    RECT inside = rect;
    inside.bottom -= 1;  // the grid line below
    inside.right -= 1;
    HBRUSH background = cursorRow ? CreateSolidBrush(kCursorRowColor) : nullptr;
    FillRect(dc, &inside, background ? background : GetSysColorBrush(COLOR_WINDOW));
    if (background) DeleteObject(background);
    const std::wstring shown = ShownText(row, column);
    if (cell && !shown.empty()) {
      RECT textRect = inside;
      InflateRect(&textRect, -Scale(kCellPadding), 0);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, cell->color);
      DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &textRect,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                    DrawAlignment(cells.Alignment(row, column)));
    }
    if (cursorRow && column == cursorColumn_) DrawFocusRect(dc, &inside);
  }

  // What a column header shows: new columns start empty and left-aligned.
  struct HeaderItem {
    Text text;
    int format = LVCFMT_LEFT;
  };

  std::vector<HeaderItem> headers_;
  CellTips tips_;  // made when the grid first asks for tooltips
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  bool repaintPending_ = false;
  bool redrawOff_ = false;
  bool itemCountStale_ = false;  // the list's item count lags the cells' rows
};

}  // namespace

std::unique_ptr<ControlWindow> NewGridWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<GridWindow>(parent, place, id);
}

}  // namespace win32
}  // namespace gui
