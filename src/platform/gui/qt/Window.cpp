// The Qt side of the top-level windows (NativeWindow.h): a framed widget
// with the table's control widgets placed in it.
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

#include "platform/gui/NativeWindow.h"
#include "platform/gui/WindowRegistry.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/Gbk.h"
#include "platform/gui/qt/Pictures.h"

namespace gui::detail {
namespace {

// A table's size is the outer size of a framed window; this is that frame.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 29;
constexpr int kMargin = 5;

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(std::shared_ptr<WindowCore> core)
      : QWidget(nullptr, Qt::Window), core_(std::move(core)) {}

 protected:
  // The frame's close box: the window closes our way (closed event first).
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    CloseWindow(core_);
  }

 private:
  std::shared_ptr<WindowCore> core_;  // keeps the core while the window lives
};

Qt::WindowFlags FramedFlags(bool owned) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  return owned ? flags | Qt::Dialog : flags | Qt::Window | Qt::WindowMinimizeButtonHint;
}

void RaiseAndActivate(QWidget* widget) {
  // The offscreen platform of the tests has no stacking order.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) widget->raise();
  widget->activateWindow();
}

}  // namespace

bool MakeNativeWindow(const std::shared_ptr<WindowCore>& window, const WindowSpec& table) {
  auto* widget = new WindowWidget(window);
  window->native = std::make_shared<NativeWindow>();
  window->native->widget = widget;
  widget->setWindowFlags(FramedFlags(false));
  widget->setWindowTitle(qt::ToQString(table.title));
  widget->setWindowIcon(qt::ApplicationIcon());
  return true;
}

bool MakeNativeControl(WindowCore& window, const std::shared_ptr<ControlCore>& control,
                       const ControlSpec& row) {
  QWidget* widget = qt::CreateControlWidget(row.kind, qt::WidgetOf(window));
  auto* view = dynamic_cast<ControlView*>(widget);
  if (!view) {
    delete widget;
    return false;
  }
  control->view = view;
  view->core = control;
  widget->setObjectName(qt::ToQString(row.name));
  widget->setGeometry(row.left, row.top, row.width, row.height);
  view->Placed(row.width, row.height);
  return true;
}

void FitNativeWindow(WindowCore& window, const WindowSpec& table, const TableExtent& extent) {
  QWidget* widget = qt::WidgetOf(window);
  QWidget* statusBar = nullptr;
  for (const auto& control : window.controls)
    if (control->kind == ControlKind::StatusBar && !statusBar)
      statusBar = dynamic_cast<QWidget*>(control->view);
  // Nothing of the table may be cut off by a frame that is smaller here.
  const int clientWidth = std::max(table.width - kFrameWidth, extent.right + kMargin);
  int clientHeight = std::max(table.height - kFrameHeight, extent.bottom + kMargin);
  if (statusBar) {  // docked below, as on Windows
    clientHeight = std::max(clientHeight, extent.bottom + statusBar->height());
    statusBar->setGeometry(0, clientHeight - statusBar->height(), clientWidth, statusBar->height());
  }
  widget->setFixedSize(clientWidth, clientHeight);
  widget->move(table.left, table.top);
}

bool HasNativeWindow(const WindowCore& window) {
  return qt::WidgetOf(window) != nullptr;
}

void AdoptOwner(WindowCore& window, const WindowCore& owner) {
  QWidget* widget = qt::WidgetOf(window);
  const QPoint place = widget->pos();
  widget->setParent(qt::WidgetOf(owner), FramedFlags(true));
  widget->move(place);
}

void ShowNativeWindow(WindowCore& window) {
  QWidget* widget = qt::WidgetOf(window);
  widget->show();
  RaiseAndActivate(widget);
}

void RunModal(const std::shared_ptr<WindowCore>& window) {
  QWidget* widget = qt::WidgetOf(*window);
  if (widget->isVisible()) widget->hide();
  widget->setWindowModality(window->owner.lock() ? Qt::WindowModal : Qt::ApplicationModal);
  Appear(*window);
  QEventLoop loop;
  window->native->modalLoop = &loop;
  loop.exec(QEventLoop::DialogExec);
  window->native->modalLoop = nullptr;
}

void CloseNativeWindow(WindowCore& window) {
  if (window.native->modalLoop) window.native->modalLoop->quit();
  if (QWidget* widget = qt::WidgetOf(window)) {
    widget->hide();
    // Later: the close may come from a handler of one of its own controls.
    widget->deleteLater();
  }
}

void RaiseNativeWindow(WindowCore& window) {
  RaiseAndActivate(qt::WidgetOf(window));
}

bool IsNativeWindowActive(const WindowCore& window) {
  QWidget* widget = qt::WidgetOf(window);
  return widget && widget->isActiveWindow();
}

void DestroyNativeWindows(const std::vector<std::shared_ptr<WindowCore>>& windows) {
  // Owned windows are children of their owners: delete the owners last.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) delete qt::WidgetOf(**it);
}

}  // namespace gui::detail
