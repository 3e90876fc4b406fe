// The toolbar: text buttons with a picture beside the caption, and
// separators, all addressed by position (ControlViews.h keeps the table);
// the hints show as tooltips.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <deque>
#include <vector>

#include "platform/gui/ControlViews.h"
#include "platform/gui/win32/ControlWidgets.h"
#include "platform/gui/win32/Cores.h"
#include "platform/gui/win32/Metrics.h"
#include "platform/gui/win32/Pictures.h"
#include "platform/gui/win32/WideTexts.h"

namespace gui {
namespace win32 {
namespace {

constexpr int kPictureSize = 24;
constexpr int kPictureCount = 11;  // side by side in the toolbar-24/36/48 bitmaps
constexpr int kFirstCommand = 1000;

// What the bar shows of a button, in UTF-16; the bar keeps a pointer to the
// caption.
struct ShownTexts {
  std::wstring caption;
  std::wstring hint;
};

class ToolbarWindow : public ControlWindow, public detail::ToolbarView {
 public:
  ToolbarWindow(HWND parent, const RECT& place, int id) {
    MakeChild(this, TOOLBARCLASSNAMEW,
              TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE |
                  CCS_NOPARENTALIGN,
              0, parent, place, id);
    SendMessageW(hwnd, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(hwnd, TB_SETDRAWTEXTFLAGS, DT_NOPREFIX, DT_NOPREFIX);
    images_ = LoadToolbarPictures(Scale(kPictureSize), kPictureCount);
    SendMessageW(hwnd, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    Attach(reinterpret_cast<HWND>(SendMessageW(hwnd, TB_GETTOOLTIPS, 0, 0)), this);
  }
  ~ToolbarWindow() override {
    if (images_) ImageList_Destroy(images_);
  }

  // The bar lays out and measures every caption again on each addition, so
  // buttons added before it shows go in together, in one message.
  void AddQueued() {
    if (queued_.empty()) return;
    SendMessageW(hwnd, TB_ADDBUTTONSW, queued_.size(), reinterpret_cast<LPARAM>(queued_.data()));
    queued_.clear();
  }
  void BeforeShowing() override { AddQueued(); }

  int CommandOf(int position) const { return kFirstCommand + position; }

  bool Enabled(int position) {
    AddQueued();
    return IsButton(position) &&
           SendMessageW(hwnd, TB_ISBUTTONENABLED, CommandOf(position), 0) != 0;
  }

  void Command(int, int id) override {
    AddQueued();
    const int position = id - kFirstCommand;
    if (IsButton(position)) Raise(core, &ControlCore::onIntEvent, position);
  }

  // The tooltip asks for a button's hint: the bar asks its window first
  // (TBN_GETINFOTIPW), and hands the tooltip's own request on when that gave
  // nothing (TTN_GETDISPINFOW).
  LRESULT Notify(NMHDR* header, bool& handled) override {
    if (header->code == TBN_GETINFOTIPW) {
      auto* tip = reinterpret_cast<NMTBGETINFOTIPW*>(header);
      if (const ShownTexts* shown = Shown(tip->iItem - kFirstCommand)) {
        CopyToBuffer(shown->hint, tip->pszText, tip->cchTextMax);
        handled = true;
      }
    } else if (header->code == TTN_GETDISPINFOW) {
      auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
      if (const ShownTexts* shown = Shown(static_cast<int>(header->idFrom) - kFirstCommand)) {
        info->lpszText = const_cast<wchar_t*>(shown->hint.c_str());
        info->hinst = nullptr;
        handled = true;
      }
    }
    return 0;
  }

 protected:
  void ShowEntry(int position, const detail::ToolbarEntry& entry, bool enabled) override {
    shown_.push_back({WideFromGbk(entry.caption), WideFromGbk(entry.hint)});
    TBBUTTON button{};
    button.idCommand = CommandOf(position);
    if (entry.separator) {
      button.iBitmap = Scale(6);
      button.fsStyle = BTNS_SEP;
    } else {
      button.iBitmap =
          entry.picture >= 0 && entry.picture < kPictureCount ? entry.picture : I_IMAGENONE;
      button.fsState = enabled ? TBSTATE_ENABLED : 0;
      button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
      button.iString = reinterpret_cast<INT_PTR>(shown_.back().caption.c_str());
    }
    Queue(button);
  }

 private:
  const ShownTexts* Shown(int position) const {
    return IsButton(position) ? &shown_[position] : nullptr;
  }

  // Adds the button at once when the bar is on screen, else at the latest
  // when it shows or is asked about its buttons.
  void Queue(const TBBUTTON& button) {
    queued_.push_back(button);
    if (IsWindowVisible(hwnd)) AddQueued();
  }

  std::deque<ShownTexts> shown_;  // by position; stable addresses for the bar
  std::vector<TBBUTTON> queued_;
  HIMAGELIST images_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlWindow> NewToolbarWindow(HWND parent, const RECT& place, int id) {
  return std::make_unique<ToolbarWindow>(parent, place, id);
}

}  // namespace win32

using win32::ToolbarWindow;
using win32::WithWidget;

void Toolbar::SetButtonEnabled(int position, bool enabled) {
  WithWidget<ToolbarWindow>(core_, [&](ToolbarWindow& t) {
    t.AddQueued();
    if (t.IsButton(position))
      SendMessageW(t.hwnd, TB_ENABLEBUTTON, t.CommandOf(position), MAKELONG(enabled, 0));
  });
}

bool Toolbar::IsButtonEnabled(int position) const {
  return WithWidget<ToolbarWindow>(core_, false,
                                   [&](ToolbarWindow& t) { return t.Enabled(position); });
}

void Toolbar::UserClick(int position) {
  WithWidget<ToolbarWindow>(core_, [&](ToolbarWindow& t) {
    if (t.Enabled(position)) t.Command(0, t.CommandOf(position));
  });
}

}  // namespace gui
