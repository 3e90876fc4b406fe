// Top-level windows built from their control tables: their events, owner
// and closing, the same for every toolkit. Each toolkit's Window.cpp makes
// and shows the system's window (NativeWindow.h).
#include <algorithm>

#include "platform/gui/Cores.h"
#include "platform/gui/Gui.h"
#include "platform/gui/NativeWindow.h"
#include "platform/gui/WindowRegistry.h"

namespace gui {
namespace detail {
namespace {

// Adopts the owner (first showing only) and runs the created event.
// False when the window did not survive its created event.
bool PrepareShowing(const std::shared_ptr<WindowCore>& window, const Window* owner) {
  if (!window->shown && owner && owner->Core() && owner->Core()->alive.load() &&
      HasNativeWindow(*owner->Core()) && owner->Core() != window) {
    AdoptOwner(*window, *owner->Core());
    window->owner = owner->Core();
  }
  if (!window->createdRan) {
    window->createdRan = true;
    auto created = window->onCreated;
    if (created) created();
  }
  return window->alive.load() && HasNativeWindow(*window);
}

}  // namespace

void CloseWindow(const std::shared_ptr<WindowCore>& window) {
  if (!window->alive.load() || window->closing) return;
  window->closing = true;
  // Owned windows go before their owner, as they do on Windows.
  for (const auto& other : LiveWindows())
    if (other->owner.lock() == window) CloseWindow(other);
  auto closed = window->onClosed;
  if (closed) closed();
  MarkClosed(*window);
  CloseNativeWindow(*window);
  EndLoopIfNoWindowIsOpen();
}

TableExtent ExtentOf(const WindowSpec& table) {
  TableExtent extent;
  bool dockedBar = false;
  for (const ControlSpec& row : table.controls) {
    if (row.kind == ControlKind::StatusBar && !dockedBar) {
      dockedBar = true;
      continue;
    }
    extent.right = std::max(extent.right, row.left + row.width);
    extent.bottom = std::max(extent.bottom, row.top + row.height);
  }
  return extent;
}

void Appear(WindowCore& window) {
  window.shown = true;
  for (const auto& control : window.controls)
    if (control->view) control->view->BeforeShowing();
  ShowNativeWindow(window);
}

}  // namespace detail

using detail::CallOnGui;

Window::Window(const WindowSpec& table) {
  CallOnGui([&] {
    auto core = std::make_shared<detail::WindowCore>();
    core->title = table.title;
    if (!detail::MakeNativeWindow(core, table)) return;
    for (const ControlSpec& row : table.controls) {
      auto control = std::make_shared<detail::ControlCore>();
      control->kind = row.kind;
      control->name = row.name;
      if (!detail::MakeNativeControl(*core, control, row)) continue;
      if (!row.text.empty()) control->view->SetTextValue(row.text);
      core->controls.push_back(control);
    }
    detail::FitNativeWindow(*core, table, detail::ExtentOf(table));
    detail::RegisterWindow(core);
    core_ = core;
  });
}

bool Window::IsOpen() const {
  return core_ && core_->alive.load();
}

Text Window::Title() const {
  return core_ ? core_->title : Text();
}

void Window::OnCreated(std::function<void()> handler) {
  CallOnGui([&] {
    if (IsOpen()) core_->onCreated = std::move(handler);
  });
}

void Window::OnClosed(std::function<void()> handler) {
  CallOnGui([&] {
    if (IsOpen()) core_->onClosed = std::move(handler);
  });
}

void Window::Show(const Window* owner) {
  CallOnGui([&] {
    if (!IsOpen() || !detail::HasNativeWindow(*core_)) return;
    auto window = core_;
    if (detail::PrepareShowing(window, owner)) detail::Appear(*window);
  });
}

// Modal over its owner, or over every window when it has none.
void Window::ShowModal(const Window* owner) {
  CallOnGui([&] {
    if (!IsOpen() || !detail::HasNativeWindow(*core_)) return;
    auto window = core_;
    if (detail::PrepareShowing(window, owner)) detail::RunModal(window);
  });
}

void Window::Close() {
  CallOnGui([&] {
    if (IsOpen()) detail::CloseWindow(core_);
  });
}

void Window::BringToFront() {
  CallOnGui([&] {
    if (IsOpen() && detail::HasNativeWindow(*core_)) detail::RaiseNativeWindow(*core_);
  });
}

bool Window::IsActive() const {
  bool active = false;
  CallOnGui([&] { active = IsOpen() && detail::IsNativeWindowActive(*core_); });
  return active;
}

std::shared_ptr<detail::ControlCore> Window::FindControl(const Text& name,
                                                         std::optional<ControlKind> kind) const {
  if (!core_) return nullptr;
  // The table never changes once the window is built.
  for (const auto& control : core_->controls)
    if (control->name == name && (!kind || control->kind == *kind)) return control;
  return nullptr;
}

}  // namespace gui
