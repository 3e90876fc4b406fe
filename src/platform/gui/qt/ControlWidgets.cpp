/*
 * Turns a control kind into its Qt widget. Each kind's maker lives in that kind's own file, and
 * CreateControlWidget picks one with a switch on the kind and hands it the parent.
 */
#include "platform/gui/qt/ControlWidgets.h"

namespace gui::qt {

// Each kind's maker, in the kind's own file.
QWidget* NewToolbarWidget(QWidget* parent);
QWidget* NewGridWidget(QWidget* parent);
QWidget* NewListBoxWidget(QWidget* parent);
QWidget* NewEditBoxWidget(QWidget* parent);
QWidget* NewIPv4BoxWidget(QWidget* parent);
QWidget* NewComboBoxWidget(QWidget* parent);
QWidget* NewCheckBoxWidget(QWidget* parent);
QWidget* NewButtonWidget(QWidget* parent);
QWidget* NewLabelWidget(QWidget* parent);
QWidget* NewSliderWidget(QWidget* parent);
QWidget* NewProgressBarWidget(QWidget* parent);
QWidget* NewStatusBarWidget(QWidget* parent);
QWidget* NewPictureBoxWidget(QWidget* parent);
QWidget* NewShapeWidget(QWidget* parent);

// Every case returns right away, so at most one maker runs.
QWidget* CreateControlWidget(ControlKind kind, QWidget* parent) {
  switch (kind) {
    case ControlKind::Toolbar:
      return NewToolbarWidget(parent);
    case ControlKind::Grid:
      return NewGridWidget(parent);
    case ControlKind::ListBox:
      return NewListBoxWidget(parent);
    case ControlKind::EditBox:
      return NewEditBoxWidget(parent);
    case ControlKind::IPv4Box:
      return NewIPv4BoxWidget(parent);
    case ControlKind::ComboBox:
      return NewComboBoxWidget(parent);
    case ControlKind::CheckBox:
      return NewCheckBoxWidget(parent);
    case ControlKind::Button:
      return NewButtonWidget(parent);
    case ControlKind::Label:
      return NewLabelWidget(parent);
    case ControlKind::Slider:
      return NewSliderWidget(parent);
    case ControlKind::ProgressBar:
      return NewProgressBarWidget(parent);
    case ControlKind::StatusBar:
      return NewStatusBarWidget(parent);
    case ControlKind::PictureBox:
      return NewPictureBoxWidget(parent);
    case ControlKind::Shape:
      return NewShapeWidget(parent);
  }
  // Only a value outside the listed kinds, such as an integer cast to ControlKind, reaches this;
  // the caller then gets null.
  return nullptr;
}

}  // namespace gui::qt
