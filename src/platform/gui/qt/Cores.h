#pragma once
// The Qt part of the cores (Cores.h): a window's widget, and the shared
// helpers under the names the Qt files use.

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "platform/gui/Cores.h"
#include "platform/gui/qt/GuiThread.h"

namespace gui::detail {

struct NativeWindow {
  QPointer<QWidget> widget;
  QPointer<QEventLoop> modalLoop;
};

}  // namespace gui::detail

namespace gui::qt {

using detail::ControlCore;
using detail::Raise;
using detail::SetHandler;
using detail::WithWidget;
// Every control's widget is also a ControlWidget: the way back to its core.
using ControlWidget = detail::ControlView;

// The window's widget; null once it is gone.
inline QWidget* WidgetOf(const detail::WindowCore& window) {
  return window.native ? window.native->widget.data() : nullptr;
}

}  // namespace gui::qt
