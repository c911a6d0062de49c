// The ground plan of a collider on the track, in track coordinates (see TrackFrame): what the autoplay driver
// tests the body against. A box projects to a centre with three half edges (a hexagon at most), a sphere or a
// capsule to a half segment with a radius; each keeps the height range it covers.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "autoplay/TrackFrame.h"
#include "engine/core/Float4.h"
#include "engine/physics/Shape.h"

// A rectangle along s and u with a height range: the body's room on the track.
struct TrackBox {
  engine::Vec2 min{0, 0};
  engine::Vec2 max{0, 0};
  float low = 0;
  float high = 0;

  TrackBox Moved(engine::Vec2 offset) const { return {min + offset, max + offset, low, high}; }
  TrackBox Grown(engine::Vec2 margin) const { return {min - margin, max + margin, low, high}; }
  static TrackBox Union(const TrackBox& a, const TrackBox& b);
};

struct Footprint {
  // The axes that may separate the plan from a box, with the plan's half extent along each: worked out once
  // for a plan that is tested against many boxes.
  struct Axes {
    std::array<engine::Vec2, 5> axis{};
    std::array<engine::Vec2, 5> size{};  // the axis without signs, which a box's half extent takes
    std::array<float, 5> reach{};
    int count = 0;
  };

  engine::Vec2 centre{0, 0};
  std::array<engine::Vec2, 3> edges{};
  int edgeCount = 0;
  float radius = 0;
  float low = 0;
  float high = 0;

  static Footprint Of(const engine::PlacedShape& shape, const TrackFrame& frame);
  static Footprint Of(const TrackBox& box);
  // Of(shape, frame).Bounds(), without the plan.
  static TrackBox BoundsOf(const engine::PlacedShape& shape, const TrackFrame& frame);
  // A stretch along the track (from, to) that surely holds the bounds of the plan of `shape` placed by
  // `world`, found without placing it: for a shape that may be far from the body, a test that spares the
  // plan.
  static engine::Vec2 AlongTrack(const engine::Shape& shape, const engine::Mat4& world,
                                 const TrackFrame& frame);
  // Half the length of the plan's shadow on a unit axis.
  float HalfExtent(engine::Vec2 axis) const;
  Axes SeparatingAxes() const;
  bool Overlaps(const TrackBox& box) const { return Overlaps(box, SeparatingAxes()); }
  // Whether the height ranges meet: boxes that only move along and across the track keep the answer.
  bool SharesHeight(const TrackBox& box) const { return !(box.high < low || high < box.low); }
  // Here, so that a test of many boxes against one plan runs without calls.
  bool Overlaps(const TrackBox& box, const Axes& axes) const {
    if (!SharesHeight(box)) return false;
    const engine::Vec2 apart = (box.min + box.max) * 0.5f - centre;
    const engine::Vec2 half = (box.max - box.min) * 0.5f;
    for (int i = 0; i < axes.count; ++i) {
      const engine::Vec2 size = axes.size[i];
      if (std::abs(glm::dot(apart, axes.axis[i])) > axes.reach[i] + (size.x * half.x + size.y * half.y))
        return false;
    }
    return true;
  }
  TrackBox Bounds() const;
};

// Boxes of one width and height tested against one plan at many offsets across the track, as the planner's
// lanes move them: the parts of the test that only the offsets change are worked out once, those that only
// the box's place along the track changes once per box, and four offsets go through the rest at a time.
// Each offset gives Overlaps(box.Moved({0, offset}), axes) to the bit.
class Sweep {
 public:
  static constexpr int kMostOffsets = 24;

  // For boxes across the track where `box` is; `offsets` holds `count` (up to kMostOffsets) offsets, read in
  // whole fours.
  Sweep(const Footprint& plan, const Footprint::Axes& axes, const TrackBox& box, const float* offsets,
        int count);
  // Bit k is set when offset k moves `box` over the plan, for k from `first` to `last`; `box` differs from
  // the constructor's along the track alone.
  uint32_t Overlapping(const TrackBox& box, int first, int last) const;

 private:
  static constexpr int kBlocks = kMostOffsets / 4;
  using Block = engine::Float4;

  bool shares_ = false;
  int count_ = 0;
  int blocks_ = 0;
  float centre_ = 0;
  std::array<float, 5> axisAlong_{};
  std::array<float, 5> sizeAlong_{};
  std::array<float, 5> reach_{};
  // Per axis and block: the offset's share of the distance, and of the box's size across the track.
  // Only the first blocks_ of each are set.
  std::array<std::array<Block, kBlocks>, 5> apart_;
  std::array<std::array<Block, kBlocks>, 5> size_;
};
