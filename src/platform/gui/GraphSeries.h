#pragma once
// The samples a graph holds: oldest first, at most its capacity.

#include <deque>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui {

class GraphSeries {
 public:
  static constexpr int kDefaultCapacity = 1000;

  void Set(std::vector<GraphSample> samples);
  void Add(const std::vector<GraphSample>& samples);
  // At least 1; a smaller capacity drops the oldest samples.
  void SetCapacity(int capacity);
  int Capacity() const { return capacity_; }
  int Count() const { return static_cast<int>(samples_.size()); }
  const std::deque<GraphSample>& Samples() const { return samples_; }

 private:
  void DropOldest();

  std::deque<GraphSample> samples_;
  int capacity_ = kDefaultCapacity;
};

}  // namespace gui
