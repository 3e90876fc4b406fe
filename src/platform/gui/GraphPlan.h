#pragma once
// What a graph draws where, in pixels of the control, worked out once for
// every toolkit; each toolkit only paints the plan with its own tools.
// Samples are reduced to the pixel columns they fall on, so that painting
// costs the same for any number of samples beyond the width: each column
// keeps its first and last reply and its extremes, and a lost sample marks
// its column.

#include <deque>
#include <vector>

#include "platform/gui/Gui.h"

namespace gui {

// Colours of the drawing (0x00BBGGRR).
constexpr Color kGraphBackground = 0xFFFFFF;
constexpr Color kGraphFrame = 0xA0A0A0;
constexpr Color kGraphGridLine = 0xE8E8E8;
constexpr Color kGraphText = 0x404040;
constexpr Color kGraphReply = 0x008000;  // green, as a reply in the host table
constexpr Color kGraphLost = 0x0000FF;   // red, as a failure in the host table

// The control's size and its font's measures.
struct GraphMetrics {
  int width;
  int height;
  int textHeight;
  int digitWidth;
};

// Right and bottom exclusive.
struct GraphBox {
  int left, top, right, bottom;
  bool operator==(const GraphBox&) const = default;
};

struct GraphLabel {
  GraphBox box;
  Text text;
  Align align;  // within the box, which is one line high
};

struct GraphPoint {
  int x, y;
  bool operator==(const GraphPoint&) const = default;
};

struct GraphPlan {
  GraphBox plot;                // framed; the samples are drawn inside
  std::vector<int> levelLines;  // y of each ms step above 0, across the plot
  std::vector<int> timeLines;   // x of each labelled time, down the plot
  std::vector<GraphLabel> labels;
  // The replies as lines, broken where a sample was lost (a line of one
  // point is a dot).
  std::vector<std::vector<GraphPoint>> lines;
  std::vector<int> lostColumns;  // x of each column with a lost sample, down the plot
};

GraphPlan PlanGraph(const std::deque<GraphSample>& samples, const GraphMetrics& metrics);

}  // namespace gui
