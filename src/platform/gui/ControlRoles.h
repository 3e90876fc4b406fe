#pragma once
// A window's controls fetched once, by the names its control table gives
// them, into a struct that keeps them by role:
//
//   struct SearchControls {
//     gui::IPv4Box startBox;
//     gui::Button stopButton;
//   };
//   gui::ControlFinder find(window);
//   SearchControls controls{find("开始_IP编辑框"), find("停止_按钮")};
//
// A name that the table does not give a control of the role's kind is a
// mistake in the window's file (a typo, a renamed control): a debug build
// stops at once and names it, instead of handing out a handle that does
// nothing. A release build hands out that invalid handle.

#include <utility>

#include "platform/gui/Gui.h"

namespace gui {

class ControlFinder {
 public:
  explicit ControlFinder(Window window) : window_(std::move(window)) {}

  // The control of that name, as the handle type of the role it fills.
  class Found {
   public:
    Found(Window window, Text name) : window_(std::move(window)), name_(std::move(name)) {}
    template <class T>
    operator T() const {
      T control = window_.Get<T>(name_);
      if (name_.empty() || control.Name() != name_) NotDeclared(window_, name_);
      return control;
    }

   private:
    Window window_;
    Text name_;
  };

  Found operator()(const Text& name) const { return Found(window_, name); }

  // What a debug build does with a name its window's table does not declare
  // for the kind asked (a window that could not be built declares nothing
  // and is left alone): it writes the name and the window's title to the
  // error output and aborts. A release build does nothing.
  static void NotDeclared(const Window& window, const Text& name);

 private:
  Window window_;
};

}  // namespace gui
