// The graph: the samples drawn by the plan that every toolkit shares
// (GraphPlan.h), painted with GDI into a buffer and then onto the window.
#include <windows.h>

#include <vector>

#include "platform/gui/ControlViews.h"
#include "platform/gui/GraphPlan.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui::win32 {
namespace {

// The window class name that RegisterGraphClass registers and MakeChild creates from.
const wchar_t kGraphClass[] = L"KorvelloGraph";
// Per window timer id, so at most one repaint timer runs per graph.
constexpr UINT_PTR kRepaintTimer = 1;
// In unscaled units; Scale gives the pixels used for the reply lines.
constexpr int kLineWidth = 2;

// Any alignment other than Center or Right draws left.
UINT DrawAlignment(Align align) {
  return align == Align::Center ? DT_CENTER : align == Align::Right ? DT_RIGHT : DT_LEFT;
}

// A pen selected into a DC for as long as it lives.
class PenIn {
 public:
  // The members are declared in this order, so pen_ exists before it is selected. The destructor
  // restores the old object before deleting the pen, since a pen still selected into a DC should
  // not be deleted; copies are deleted so the pen is freed once.
  PenIn(HDC dc, Color color, int width)
      : dc_(dc), pen_(CreatePen(PS_SOLID, width, color)), old_(SelectObject(dc, pen_)) {}
  ~PenIn() {
    SelectObject(dc_, old_);
    DeleteObject(pen_);
  }
  PenIn(const PenIn&) = delete;
  PenIn& operator=(const PenIn&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ old_;
};

// LineTo leaves out the end point itself.
void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

class GraphWindow : public ControlWindow, public detail::GraphView {
 public:
  // The class must be registered before CreateWindowExW can make a window of it.
  GraphWindow(HWND parent, const RECT& place, int id) {
    RegisterGraphClass();
    MakeChild(this, kGraphClass, 0, 0, parent, place, id);
  }

  // Many sample changes cost one repaint: the first starts the timer, later ones return while it
  // runs. If SetTimer fails, the window is invalidated at once instead.
  void SamplesChanged() override {
    if (repaintPending_) return;
    repaintPending_ = SetTimer(hwnd, kRepaintTimer, kRepaintMs, nullptr) != 0;
    if (!repaintPending_) InvalidateRect(hwnd, nullptr, FALSE);
  }

  void RepaintDue() {
    // The timer repeats until killed; clearing the flag lets the next change start a new one.
    KillTimer(hwnd, kRepaintTimer);
    repaintPending_ = false;
    InvalidateRect(hwnd, nullptr, FALSE);
  }

  // Drawn into a buffer first, so that a repaint does not flicker.
  void PaintBuffered(HDC target) {
    RECT client{};
    GetClientRect(hwnd, &client);
    HDC buffer = CreateCompatibleDC(target);
    // The client rect starts at 0, 0, so right and bottom are the width and height.
    HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    // Paint fills the whole client area, so the copy below replaces every pixel.
    Paint(buffer);
    BitBlt(target, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    // The bitmap is deselected before it is deleted.
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
  }

  // Draws in layers: background, grid lines, frame, labels, then the clipped reply lines and lost
  // columns on top.
  void Paint(HDC dc) {
    RECT client{};
    GetClientRect(hwnd, &client);
    HGDIOBJ oldFont = SelectObject(dc, DialogFont());
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SIZE digit{};
    // The text height and the width of a digit are what PlanGraph lays its labels out by.
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    const GraphPlan plan =
        PlanGraph(series.Samples(), {client.right, client.bottom, text.tmHeight, digit.cx});
    HBRUSH background = CreateSolidBrush(kGraphBackground);
    FillRect(dc, &client, background);
    DeleteObject(background);

    const GraphBox& plot = plan.plot;
    {
      PenIn pen(dc, kGraphGridLine, 1);
      for (int y : plan.levelLines) Line(dc, plot.left, y, plot.right, y);
      for (int x : plan.timeLines) Line(dc, x, plot.top, x, plot.bottom);
    }
    {
      PenIn pen(dc, kGraphFrame, 1);
      // The null brush leaves the inside of the rectangle unfilled. Rectangle leaves out the right
      // and bottom edges, so plot left 40, right 300 gives frame lines at x = 39 and x = 300.
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, plot.left - 1, plot.top - 1, plot.right + 1, plot.bottom + 1);
      SelectObject(dc, oldBrush);
    }
    // Labels keep the background already painted behind them.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kGraphText);
    for (const GraphLabel& label : plan.labels) {
      RECT box{label.box.left, label.box.top, label.box.right, label.box.bottom};
      const std::wstring shown = WideFromGbk(label.text);
      // DT_NOCLIP lets a label run past its box; DT_NOPREFIX shows an ampersand as typed.
      DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &box,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | DrawAlignment(label.align));
    }

    // Keeps wide reply lines inside the plot box; SelectClipRgn takes a copy of the region, so it
    // is deleted at the end.
    HRGN clip = CreateRectRgn(plot.left, plot.top, plot.right, plot.bottom);
    SelectClipRgn(dc, clip);
    {
      PenIn pen(dc, kGraphReply, Scale(kLineWidth));
      std::vector<POINT> points;
      for (const auto& line : plan.lines) {
        points.clear();
        for (const GraphPoint& point : line) points.push_back({point.x, point.y});
        // Polyline needs at least two points, so a lone sample gets a second point one pixel
        // right.
        if (points.size() == 1) points.push_back({points[0].x + 1, points[0].y});  // a dot
        Polyline(dc, points.data(), static_cast<int>(points.size()));
      }
    }
    {
      PenIn pen(dc, kGraphLost, 1);
      for (int x : plan.lostColumns) Line(dc, x, plot.top, x, plot.bottom);
    }
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    SelectObject(dc, oldFont);
  }

 private:
  static LRESULT CALLBACK GraphProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive before MakeChild attaches the object, so every case checks
    // graph.
    auto* graph = dynamic_cast<GraphWindow*>(ControlOf(hwnd));
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (graph) graph->PaintBuffered(dc);
        EndPaint(hwnd, &paint);
        return 0;
      }
      case WM_PRINTCLIENT:
        // Draws straight into the given DC, without the buffer.
        if (graph) graph->Paint(reinterpret_cast<HDC>(wParam));
        return 0;
      case WM_ERASEBKGND:
        // Reporting the background as erased keeps Windows from clearing it before each paint.
        return 1;  // painted whole in WM_PAINT
      case WM_TIMER:
        // Only this graph's repaint timer is handled here.
        if (graph && wParam == kRepaintTimer) graph->RepaintDue();
        return 0;
      default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
  }

  static void RegisterGraphClass() {
    // Set only when registration succeeds, so a failed registration is tried again for the next
    // graph.
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXW graphClass{};
    graphClass.cbSize = sizeof graphClass;
    // The plan depends on the client size, so a resize repaints the whole window.
    graphClass.style = CS_HREDRAW | CS_VREDRAW;
    graphClass.lpfnWndProc = GraphProc;
    graphClass.hInstance = GetModuleHandleW(nullptr);
    graphClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    graphClass.lpszClassName = kGraphClass;
    registered = RegisterClassExW(&graphClass) != 0;
  }

  // True while the repaint timer is running.
  bool repaintPending_ = false;
};

}  // namespace

// The maker for a graph window, returning it as a ControlWindow.
std::unique_ptr<ControlWindow> NewGraphWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<GraphWindow>(parent, place, id);
}

}  // namespace gui::win32
