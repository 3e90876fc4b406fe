// What every control offers the same way for every toolkit: its validity,
// name and text (through its view), and the handlers of its events. The
// toolkit raises each event from the slot named here.
#include "platform/gui/Cores.h"
#include "platform/gui/Gui.h"

namespace gui {

using detail::ControlCore;
using detail::ControlView;
using detail::SetHandler;
using detail::WithWidget;

bool Control::IsValid() const {
  return WithWidget<ControlView>(core_, false, [](ControlView&) { return true; });
}

Text Control::Name() const {
  return core_ ? core_->name : Text();
}

void Control::SetText(const Text& text) {
  WithWidget<ControlView>(core_, [&](ControlView& v) { v.SetTextValue(text); });
}

Text Control::GetText() const {
  return WithWidget<ControlView>(core_, Text(), [](ControlView& v) { return v.TextValue(); });
}

// The address and the picture are the text of their controls.
void IPv4Box::SetAddress(const Text& address) {
  SetText(address);
}

Text IPv4Box::Address() const {
  return GetText();
}

void PictureBox::SetPicture(const Text& resourceName) {
  SetText(resourceName);
}

Text PictureBox::Picture() const {
  return GetText();
}

void Toolbar::OnClicked(std::function<void(int position)> handler) {
  SetHandler(core_, &ControlCore::onIntEvent, std::move(handler));
}

void ListBox::OnDoubleClick(std::function<void()> handler) {
  SetHandler(core_, &ControlCore::onEvent, std::move(handler));
}

void EditBox::OnTextChanged(std::function<void()> handler) {
  SetHandler(core_, &ControlCore::onEvent, std::move(handler));
}

void EditBox::OnKeyPressed(std::function<void(int keyCode)> handler) {
  SetHandler(core_, &ControlCore::onIntEvent, std::move(handler));
}

void ComboBox::OnItemSelected(std::function<void()> handler) {
  SetHandler(core_, &ControlCore::onEvent, std::move(handler));
}

void Button::OnClicked(std::function<void()> handler) {
  SetHandler(core_, &ControlCore::onEvent, std::move(handler));
}

void Slider::OnPositionChanged(std::function<void()> handler) {
  SetHandler(core_, &ControlCore::onEvent, std::move(handler));
}

}  // namespace gui
