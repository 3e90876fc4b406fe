/*
 * Lowers the spacing from 0 one pixel at a time until widthAt(spacing) fits available, stopping at
 * -kMostCondensing.
 */
#include "platform/gui/LabelFit.h"

namespace gui::detail {

int CondensedSpacing(int available, const std::function<int(int spacing)>& widthAt) {
  int spacing = 0;
  while (spacing > -kMostCondensing && widthAt(spacing) > available) --spacing;
  return spacing;
}

}  // namespace gui::detail
