// What a window offers beyond its control table: timers, keyboard shortcuts,
// and whether it keeps the process alive.
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "platform/gui/Gui.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/KeyCodes.h"
#include "platform/gui/qt/WindowRegistry.h"

namespace gui {
namespace qt {
namespace {

QKeySequence SequenceOf(const KeyChord& keys) {
  Qt::KeyboardModifiers modifiers;
  if (keys.ctrl) modifiers |= Qt::ControlModifier;
  if (keys.shift) modifiers |= Qt::ShiftModifier;
  if (keys.alt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, QtKeyOf(keys.keyCode)));
}

}  // namespace
}  // namespace qt

using qt::CallOnGui;

// A timer of the window's widget: it goes with the widget, and the handler
// goes when the window closes.
void Window::OnTimer(int intervalMs, std::function<void()> handler) {
  CallOnGui([&] {
    if (!IsOpen() || !core_->widget) return;
    const int number = core_->events.AddTimer(std::move(handler));
    auto* timer = new QTimer(core_->widget);
    std::weak_ptr<detail::WindowCore> window = core_;
    QObject::connect(timer, &QTimer::timeout, timer,
                     [window, number] { RaiseTimer(window.lock(), number); });
    timer->start(std::max(intervalMs, 1));
  });
}

// Active while the window or one of its controls has the keyboard.
bool Window::OnShortcut(const Text& keys, std::function<void()> handler) {
  const auto chord = ParseKeyChord(keys);
  if (!chord) return false;
  bool set = false;
  CallOnGui([&] {
    if (!IsOpen() || !core_->widget) return;
    set = true;
    if (!core_->events.SetShortcut(*chord, std::move(handler))) return;
    auto* shortcut = new QShortcut(qt::SequenceOf(*chord), core_->widget);
    shortcut->setContext(Qt::WindowShortcut);
    std::weak_ptr<detail::WindowCore> window = core_;
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [window, keys = *chord] { RaiseShortcut(window.lock(), keys); });
  });
  return set;
}

bool Window::UserPressShortcut(const Text& keys) {
  const auto chord = ParseKeyChord(keys);
  bool taken = false;
  CallOnGui([&] { taken = chord && RaiseShortcut(core_, *chord); });
  return taken;
}

void Window::SetKeepsProcessAlive(bool keeps) {
  CallOnGui([&] {
    if (!IsOpen()) return;
    core_->events.keepsProcessAlive = keeps;
    qt::EndLoopIfNoWindowIsOpen();
  });
}

}  // namespace gui
