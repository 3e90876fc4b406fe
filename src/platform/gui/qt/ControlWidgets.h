#pragma once
// The widget of each kind of control, made for a window's control table.

#include <QWidget>

#include "platform/gui/Gui.h"

namespace gui::qt {

// Every widget returned also is a ControlWidget (Cores.h).
QWidget* CreateControlWidget(ControlKind kind, QWidget* parent);

}  // namespace gui::qt
