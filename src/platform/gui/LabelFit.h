#pragma once
// A label keeps the size its table gives it, whatever font the system has:
// a text wider than the label is drawn condensed, its characters set closer
// by whole pixels, just enough to fit and by kMostCondensing pixels each at
// the most (a text wider still is cut off at its end). Each toolkit measures
// and draws the text; the rule is here.

#include <functional>

namespace gui::detail {

constexpr int kMostCondensing = 2;

// The spacing (0 or less) to add to each character of a text so that it
// fits `available` pixels; widthAt(spacing) gives the text's width with it.
int CondensedSpacing(int available, const std::function<int(int spacing)>& widthAt);

}  // namespace gui::detail
