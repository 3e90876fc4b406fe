#include "platform/gui/GraphSeries.h"

#include <algorithm>

namespace gui {

void GraphSeries::Set(std::vector<GraphSample> samples) {
  samples_.assign(samples.begin(), samples.end());
  DropOldest();
}

void GraphSeries::Add(const std::vector<GraphSample>& samples) {
  // Of a batch larger than the capacity only its newest samples stay.
  const size_t kept = std::min(samples.size(), static_cast<size_t>(capacity_));
  samples_.insert(samples_.end(), samples.end() - static_cast<std::ptrdiff_t>(kept), samples.end());
  DropOldest();
}

void GraphSeries::SetCapacity(int capacity) {
  capacity_ = std::max(capacity, 1);
  DropOldest();
}

void GraphSeries::DropOldest() {
  while (static_cast<int>(samples_.size()) > capacity_) samples_.pop_front();
}

}  // namespace gui
