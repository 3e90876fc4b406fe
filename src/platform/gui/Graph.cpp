// The graph's operations, the same for every toolkit: the samples are the
// GraphView's, and the toolkit draws them (GraphPlan.h).
#include "platform/gui/ControlViews.h"
#include "platform/gui/Cores.h"
#include "platform/gui/Gui.h"

namespace gui {

using detail::GraphView;
using detail::WithWidget;

// Every change to the series is followed by SamplesChanged on the same view, inside the same
// WithWidget call.
void Graph::SetSamples(std::vector<GraphSample> samples) {
  WithWidget<GraphView>(core_, [&](GraphView& g) {
    g.series.Set(std::move(samples));
    g.SamplesChanged();
  });
}

void Graph::AddSamples(const std::vector<GraphSample>& samples) {
  WithWidget<GraphView>(core_, [&](GraphView& g) {
    g.series.Add(samples);
    g.SamplesChanged();
  });
}

// The series raises a capacity below 1 to 1 and drops its oldest samples beyond it, so the sample
// count can fall here.
void Graph::SetCapacity(int samples) {
  WithWidget<GraphView>(core_, [&](GraphView& g) {
    g.series.SetCapacity(samples);
    g.SamplesChanged();
  });
}

int Graph::Capacity() const {
  return WithWidget<GraphView>(core_, 0, [](GraphView& g) { return g.series.Capacity(); });
}

int Graph::SampleCount() const {
  return WithWidget<GraphView>(core_, 0, [](GraphView& g) { return g.series.Count(); });
}

// The series' deque is copied into a new vector, so the result does not refer to the view's
// storage.
std::vector<GraphSample> Graph::Samples() const {
  return WithWidget<GraphView>(core_, std::vector<GraphSample>(), [](GraphView& g) {
    const auto& samples = g.series.Samples();
    return std::vector<GraphSample>(samples.begin(), samples.end());
  });
}

}  // namespace gui
