// The controls whose values the layer keeps (ControlViews.h): the progress
// bar, the slider's stored values, the status bar's parts and the toolbar's
// table.
#include <algorithm>

#include "platform/gui/ControlViews.h"
#include "platform/gui/Cores.h"

namespace gui {
namespace detail {

// A negative maximum becomes 0, and the stored position is clamped again so it never exceeds a
// lowered maximum: position 80 with SetMaximum(50) reads 50.
void ProgressBarView::SetMaximum(int maximum) {
  maximum_ = std::max(maximum, 0);
  position_ = std::clamp(position_, 0, maximum_);
  ShowProgress();
}

// Clamped to 0..maximum_, so with a maximum of 0 every position reads 0.
void ProgressBarView::SetPosition(int position) {
  position_ = std::clamp(position, 0, maximum_);
  ShowProgress();
}

// The range is stored as given even when maximum is below minimum; the view shows at least an
// empty range, so SetRange(10, 5) shows 10..10 while Maximum() still reads 5.
void SliderView::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  ShowRange(minimum_, std::max(minimum_, maximum_));
}

// Keeps the current minimum and stores the maximum limited to 0..kLargest.
void SliderView::SetMaximum(int maximum) {
  SetRange(minimum_, std::clamp(maximum, 0, kLargest));
}

// The stored value and the thumb are limited separately: with range 10..20, SetPosition(50) stores
// 50, Position() reads 50 and the thumb shows at 20.
void SliderView::SetPosition(int value) {
  position_ = std::clamp(value, 0, kLargest);
  ShowThumb(std::clamp(position_, minimum_, std::max(minimum_, maximum_)));
}

// An empty list becomes a single part that takes the whole bar. Texts of parts that remain are
// kept, new parts start empty and texts of dropped parts are lost. Every kept text is shown again
// on the new layout.
void StatusBarView::SetParts(const std::vector<int>& widths) {
  widths_ = widths.empty() ? std::vector<int>{-1} : widths;
  texts_.resize(widths_.size());
  ShowParts(widths_);
  for (int part = 0; part < PartCount(); ++part) ShowPart(part, texts_[part]);
}

// A part outside the current count is ignored, so texts can only be set after SetParts has made
// that part.
void StatusBarView::SetPart(int part, const Text& text) {
  if (part < 0 || part >= PartCount()) return;
  texts_[part] = text;
  ShowPart(part, text);
}

Text StatusBarView::Part(int part) const {
  return part >= 0 && part < PartCount() ? texts_[part] : Text();
}

// The position of an entry is its index in entries_; the enabled flag goes only to ShowEntry and
// is not kept in the entry.
void ToolbarView::AddButton(const Text& caption, const Text& hint, int picture, bool enabled) {
  entries_.push_back({caption, hint, picture, false});
  ShowEntry(PositionCount() - 1, entries_.back(), enabled);
}

// A separator has picture -1 and is shown disabled, so ButtonPicture reads -1 for it.
void ToolbarView::AddSeparator() {
  entries_.push_back({{}, {}, -1, true});
  ShowEntry(PositionCount() - 1, entries_.back(), false);
}

// Null for any position outside 0..PositionCount()-1, which the readers below turn into their
// empty results.
const ToolbarEntry* ToolbarView::Entry(int position) const {
  return position >= 0 && position < PositionCount() ? &entries_[position] : nullptr;
}

}  // namespace detail

using detail::WithWidget;

void ProgressBar::SetMaximum(int maximum) {
  WithWidget<detail::ProgressBarView>(core_,
                                      [&](detail::ProgressBarView& p) { p.SetMaximum(maximum); });
}

// The 0 before the lambda is what the read gives when the handle does nothing, matching Gui.h's
// rule that such a handle reads as empty.
int ProgressBar::Maximum() const {
  return WithWidget<detail::ProgressBarView>(
      core_, 0, [](detail::ProgressBarView& p) { return p.Maximum(); });
}

void ProgressBar::SetPosition(int position) {
  WithWidget<detail::ProgressBarView>(core_,
                                      [&](detail::ProgressBarView& p) { p.SetPosition(position); });
}

int ProgressBar::Position() const {
  return WithWidget<detail::ProgressBarView>(
      core_, 0, [](detail::ProgressBarView& p) { return p.Position(); });
}

void Slider::SetRange(int minimum, int maximum) {
  WithWidget<detail::SliderView>(core_,
                                 [&](detail::SliderView& s) { s.SetRange(minimum, maximum); });
}

void Slider::SetMaximum(int maximum) {
  WithWidget<detail::SliderView>(core_, [&](detail::SliderView& s) { s.SetMaximum(maximum); });
}

int Slider::Minimum() const {
  return WithWidget<detail::SliderView>(core_, 0,
                                        [](detail::SliderView& s) { return s.Minimum(); });
}

int Slider::Maximum() const {
  return WithWidget<detail::SliderView>(core_, 0,
                                        [](detail::SliderView& s) { return s.Maximum(); });
}

void Slider::SetPosition(int value) {
  WithWidget<detail::SliderView>(core_, [&](detail::SliderView& s) { s.SetPosition(value); });
}

int Slider::Position() const {
  return WithWidget<detail::SliderView>(core_, 0,
                                        [](detail::SliderView& s) { return s.Position(); });
}

void StatusBar::SetParts(const std::vector<int>& widths) {
  WithWidget<detail::StatusBarView>(core_, [&](detail::StatusBarView& s) { s.SetParts(widths); });
}

int StatusBar::PartCount() const {
  return WithWidget<detail::StatusBarView>(core_, 0,
                                           [](detail::StatusBarView& s) { return s.PartCount(); });
}

void StatusBar::SetPartText(int part, const Text& text) {
  WithWidget<detail::StatusBarView>(core_,
                                    [&](detail::StatusBarView& s) { s.SetPart(part, text); });
}

Text StatusBar::PartText(int part) const {
  // Text() is the result for a handle that does nothing; an out-of-range part reads as Text()
  // inside StatusBarView::Part as well.
  return WithWidget<detail::StatusBarView>(core_, Text(),
                                           [&](detail::StatusBarView& s) { return s.Part(part); });
}

void Toolbar::AddButton(const Text& caption, const Text& hint, int picture, bool enabled) {
  WithWidget<detail::ToolbarView>(
      core_, [&](detail::ToolbarView& t) { t.AddButton(caption, hint, picture, enabled); });
}

void Toolbar::AddSeparator() {
  WithWidget<detail::ToolbarView>(core_, [](detail::ToolbarView& t) { t.AddSeparator(); });
}

int Toolbar::PositionCount() const {
  return WithWidget<detail::ToolbarView>(core_, 0,
                                         [](detail::ToolbarView& t) { return t.PositionCount(); });
}

Text Toolbar::ButtonCaption(int position) const {
  return WithWidget<detail::ToolbarView>(core_, Text(), [&](detail::ToolbarView& t) {
    auto* entry = t.Entry(position);
    return entry ? entry->caption : Text();
  });
}

Text Toolbar::ButtonHint(int position) const {
  return WithWidget<detail::ToolbarView>(core_, Text(), [&](detail::ToolbarView& t) {
    auto* entry = t.Entry(position);
    return entry ? entry->hint : Text();
  });
}

// -1 is returned for a separator, for a position with no entry and for a handle that does nothing,
// so callers cannot tell these apart.
int Toolbar::ButtonPicture(int position) const {
  return WithWidget<detail::ToolbarView>(core_, -1, [&](detail::ToolbarView& t) {
    auto* entry = t.Entry(position);
    return entry ? entry->picture : -1;
  });
}

}  // namespace gui
