#pragma once
// The values the layer keeps for the controls whose values it keeps itself,
// the same for every toolkit: what the program set is what it reads back,
// whatever the system's control makes of it. Each toolkit's control derives
// from its kind's view here and shows the values (the Show... operations).

#include <deque>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui::detail {

// A position out of a maximum. The position stays within 0..maximum; a
// maximum of 0 is an empty bar, and reads back as 0.
class ProgressBarView {
 public:
  virtual ~ProgressBarView() = default;
  int Maximum() const { return maximum_; }
  int Position() const { return position_; }
  void SetMaximum(int maximum);
  void SetPosition(int position);

 protected:
  // Draws the bar; the toolkit's control is first shown with these values.
  virtual void ShowProgress(int maximum, int position) = 0;
  void ShowProgress() { ShowProgress(maximum_, position_); }

 private:
  int maximum_ = 100;
  int position_ = 0;
};

// The slider keeps a position value apart from its thumb (Gui.h): the
// program may store a value outside the range, while the thumb always
// stands inside it.
class SliderView {
 public:
  static constexpr int kLargest = 32767;  // the largest value stored

  virtual ~SliderView() = default;
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Position() const { return position_; }
  void SetRange(int minimum, int maximum);
  void SetMaximum(int maximum);  // stored limited to 0..kLargest
  void SetPosition(int value);   // stored limited to 0..kLargest

 protected:
  // The program's moves: no event. The thumb's range is minimum..maximum,
  // a maximum below the minimum counting as the minimum.
  virtual void ShowRange(int minimum, int maximum) = 0;
  virtual void ShowThumb(int place) = 0;
  // A scroll notification from the user: the position takes the thumb's
  // place (the toolkit raises the event).
  void StoreThumb(int place) { position_ = place; }

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

// Parts of given widths (-1 for the part that takes the rest), at least
// one, each with its text; part 0 is the control's text.
class StatusBarView {
 public:
  virtual ~StatusBarView() = default;
  void SetParts(const std::vector<int>& widths);
  int PartCount() const { return static_cast<int>(texts_.size()); }
  void SetPart(int part, const Text& text);
  Text Part(int part) const;

 protected:
  const std::vector<int>& Widths() const { return widths_; }
  // Lays the parts out, then each part's text is shown again.
  virtual void ShowParts(const std::vector<int>& widths) = 0;
  virtual void ShowPart(int part, const Text& text) = 0;

 private:
  std::vector<int> widths_{-1};
  std::vector<Text> texts_{Text()};
};

// The toolbar's table: its buttons and separators by position, with what
// each button shows. Whether a button is enabled is the system's.
struct ToolbarEntry {
  Text caption;
  Text hint;
  int picture = -1;  // -1 for a separator
  bool separator = false;
};

class ToolbarView {
 public:
  virtual ~ToolbarView() = default;
  void AddButton(const Text& caption, const Text& hint, int picture, bool enabled);
  void AddSeparator();
  int PositionCount() const { return static_cast<int>(entries_.size()); }
  const ToolbarEntry* Entry(int position) const;  // null outside the positions
  bool IsButton(int position) const { return Entry(position) && !Entry(position)->separator; }

 protected:
  // The entry just added at the end of the table, at `position`; its
  // address stays the same while the toolbar lives.
  virtual void ShowEntry(int position, const ToolbarEntry& entry, bool enabled) = 0;

 private:
  std::deque<ToolbarEntry> entries_;
};

}  // namespace gui::detail
