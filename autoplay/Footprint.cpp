#include "autoplay/Footprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Float4.h"

namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

TrackBox TrackBox::Union(const TrackBox& a, const TrackBox& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max), std::min(a.low, b.low), std::max(a.high, b.high)};
}

Footprint Footprint::Of(const engine::PlacedShape& shape, const TrackFrame& frame) {
  Footprint plan;
  float heightHalf = 0;
  engine::Vec3 centre = shape.centre;
  if (shape.kind == engine::ShapeKind::Box) {
    for (int i = 0; i < 3; ++i) {
      const engine::Vec3 edge = frame.LocalDirection(shape.axes[i] * shape.half[i]);
      plan.edges[plan.edgeCount++] = {edge.x, edge.y};
      heightHalf += std::abs(edge.z);
    }
  } else {
    centre = (shape.a + shape.b) * 0.5f;
    const engine::Vec3 edge = frame.LocalDirection((shape.b - shape.a) * 0.5f);
    plan.edges[plan.edgeCount++] = {edge.x, edge.y};
    plan.radius = shape.radius;
    heightHalf = std::abs(edge.z) + shape.radius;
  }
  const engine::Vec3 local = frame.Local(centre);
  plan.centre = {local.x, local.y};
  plan.low = local.z - heightHalf;
  plan.high = local.z + heightHalf;
  return plan;
}

// Each half edge reaches its length along each axis of the track, a radius its own along every one; the sums
// run in the order the plan's would. The three axes of the track are the lanes (s, u, h) of each sum, which
// add up as the frame's dot products do.
TrackBox Footprint::BoundsOf(const engine::PlacedShape& shape, const TrackFrame& frame) {
  using engine::Float4;
  const Float4 alongX{frame.tangent.x, frame.right.x, frame.up.x, 0};
  const Float4 alongY{frame.tangent.y, frame.right.y, frame.up.y, 0};
  const Float4 alongZ{frame.tangent.z, frame.right.z, frame.up.z, 0};
  auto local = [&](engine::Vec3 v) { return v.x * alongX + v.y * alongY + v.z * alongZ; };
  Float4 reach{0, 0, 0, 0};
  engine::Vec3 centre = shape.centre;
  if (shape.kind == engine::ShapeKind::Box) {
    for (int i = 0; i < 3; ++i) reach += engine::Abs(local(shape.axes[i] * shape.half[i]));
  } else {
    centre = (shape.a + shape.b) * 0.5f;
    reach = engine::Abs(local((shape.b - shape.a) * 0.5f)) + shape.radius;
  }
  Float4 middle = local(centre - frame.origin);
  middle[0] += frame.distance;
  const Float4 low = middle - reach, high = middle + reach;
  return {{low[0], low[1]}, {high[0], high[1]}, low[2], high[2]};
}

// A placed shape lies within its reach of its centre in every direction: a box's unit axes take its half
// edges, whose summed shadows on the unit tangent are at most the length of the half diagonal; a ball or
// capsule reaches its radius past a half segment at most half its height long, scaled by the largest scale
// at most. The margin is far more than the rounding of either way of working it out.
engine::Vec2 Footprint::AlongTrack(const engine::Shape& shape, const engine::Mat4& world,
                                   const TrackFrame& frame) {
  const engine::Vec3 scale(glm::length(engine::Vec3(world[0])), glm::length(engine::Vec3(world[1])),
                           glm::length(engine::Vec3(world[2])));
  float reach = 0;
  if (shape.kind == engine::ShapeKind::Box) {
    reach = glm::length(glm::abs(shape.size) * scale * 0.5f);
  } else {
    const float most = std::max({scale.x, scale.y, scale.z});
    const float segment = shape.kind == engine::ShapeKind::Capsule ? std::abs(shape.height) * 0.5f : 0;
    reach = (segment + std::abs(shape.radius)) * most;
  }
  const float along = frame.Local(engine::Vec3(world * engine::Vec4(shape.centre, 1))).x;
  const float margin = reach * 1e-3f + std::abs(along) * 1e-5f + 1e-2f;
  return {along - reach - margin, along + reach + margin};
}

Footprint Footprint::Of(const TrackBox& box) {
  Footprint plan;
  plan.centre = (box.min + box.max) * 0.5f;
  plan.edges[0] = {(box.max.x - box.min.x) * 0.5f, 0};
  plan.edges[1] = {0, (box.max.y - box.min.y) * 0.5f};
  plan.edgeCount = 2;
  plan.low = box.low;
  plan.high = box.high;
  return plan;
}

float Footprint::HalfExtent(engine::Vec2 axis) const {
  float extent = radius * glm::length(axis);
  for (int i = 0; i < edgeCount; ++i) extent += std::abs(glm::dot(edges[i], axis));
  return extent;
}

// Separating axes: the box's two sides and the normal of every edge of the plan.
Footprint::Axes Footprint::SeparatingAxes() const {
  Axes axes;
  auto add = [&](engine::Vec2 axis) {
    axes.axis[axes.count] = axis;
    axes.size[axes.count] = glm::abs(axis);
    axes.reach[axes.count++] = HalfExtent(axis);
  };
  add({1, 0});
  add({0, 1});
  for (int i = 0; i < edgeCount; ++i) {
    const float length = glm::length(edges[i]);
    if (length >= kTiny) add(engine::Vec2(-edges[i].y, edges[i].x) / length);
  }
  return axes;
}

TrackBox Footprint::Bounds() const {
  const engine::Vec2 half{HalfExtent({1, 0}), HalfExtent({0, 1})};
  return {centre - half, centre + half, low, high};
}

Sweep::Sweep(const Footprint& plan, const Footprint::Axes& axes, const TrackBox& box, const float* offsets,
             int count)
    : shares_(plan.SharesHeight(box)),
      count_(axes.count),
      blocks_((std::min(count, kMostOffsets) + 3) / 4),
      centre_(plan.centre.x) {
  for (int i = 0; i < count_; ++i) {
    axisAlong_[i] = axes.axis[i].x;
    sizeAlong_[i] = axes.size[i].x;
    reach_[i] = axes.reach[i];
  }
  for (int b = 0; b < blocks_; ++b) {
    Block offset;
    std::memcpy(&offset, offsets + 4 * b, sizeof offset);
    const Block minY = box.min.y + offset, maxY = box.max.y + offset;
    const Block apartY = (minY + maxY) * 0.5f - plan.centre.y, halfY = (maxY - minY) * 0.5f;
    for (int i = 0; i < count_; ++i) {
      apart_[i][b] = apartY * axes.axis[i].y;
      size_[i][b] = axes.size[i].y * halfY;
    }
  }
}

uint32_t Sweep::Overlapping(const TrackBox& box, int first, int last) const {
  last = std::min(last, 4 * blocks_ - 1);
  if (!shares_ || first > last) return 0;
  // The box's offset adds nothing along the track, just as Moved's zero does.
  const float minX = box.min.x + 0.0f, maxX = box.max.x + 0.0f;
  const float apartX = (minX + maxX) * 0.5f - centre_, halfX = (maxX - minX) * 0.5f;
  const int start = first / 4, end = last / 4 + 1;
  std::array<engine::Bits4, kBlocks> apart{};
  for (int i = 0; i < count_; ++i) {
    const float along = apartX * axisAlong_[i], sizeAlong = sizeAlong_[i] * halfX, reach = reach_[i];
    for (int b = start; b < end; ++b)
      apart[b] |= engine::AsBits(engine::Abs(along + apart_[i][b]) > reach + (sizeAlong + size_[i][b]));
  }
  const engine::Bits4 bit{1, 2, 4, 8};
  uint32_t overlapping = 0;
  for (int b = start; b < end; ++b) {
    const engine::Bits4 set = ~apart[b] & bit;
    overlapping |= (set[0] | set[1] | set[2] | set[3]) << (4 * b);
  }
  return overlapping & ~0u << first & ~(~0u << (last + 1));
}
