// A window's timers and shortcuts as Qt's: a timer and a shortcut of the
// window's widget, which go with it. Their bookkeeping is WindowEvents'.
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "platform/gui/NativeWindow.h"
#include "platform/gui/qt/Cores.h"
#include "platform/gui/qt/KeyCodes.h"

namespace gui::detail {
namespace {

QKeySequence SequenceOf(const KeyChord& keys) {
  Qt::KeyboardModifiers modifiers;
  if (keys.ctrl) modifiers |= Qt::ControlModifier;
  if (keys.shift) modifiers |= Qt::ShiftModifier;
  if (keys.alt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, qt::QtKeyOf(keys.keyCode)));
}

}  // namespace

void StartNativeTimer(const std::shared_ptr<WindowCore>& window, int number, int intervalMs) {
  auto* timer = new QTimer(qt::WidgetOf(*window));
  std::weak_ptr<WindowCore> weak = window;
  QObject::connect(timer, &QTimer::timeout, timer,
                   [weak, number] { RaiseTimer(weak.lock(), number); });
  timer->start(intervalMs);
}

// Active while the window or one of its controls has the keyboard.
void AddNativeShortcut(const std::shared_ptr<WindowCore>& window, const KeyChord& keys) {
  auto* shortcut = new QShortcut(SequenceOf(keys), qt::WidgetOf(*window));
  shortcut->setContext(Qt::WindowShortcut);
  std::weak_ptr<WindowCore> weak = window;
  QObject::connect(shortcut, &QShortcut::activated, shortcut,
                   [weak, keys] { RaiseShortcut(weak.lock(), keys); });
}

}  // namespace gui::detail
