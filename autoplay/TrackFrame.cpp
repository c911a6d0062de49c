/*
 * Builds a track frame from the path's point and tangent at a distance; the overload without a
 * hint starts its lookup at zero.
 */
#include "autoplay/TrackFrame.h"

#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"

TrackFrame TrackFrame::At(const engine::SplinePath& path, float distance) {
  size_t hint = 0;
  return At(path, distance, hint);
}

TrackFrame TrackFrame::At(const engine::SplinePath& path, float distance, size_t& hint) {
  TrackFrame frame;
  frame.distance = distance;
  path.PointAndTangentAt(distance, frame.origin, frame.tangent, hint);
  // The path's right at that distance, worked out from the tangent already found.
  const engine::Vec3 right = glm::cross(engine::axis::kUp, frame.tangent);
  const float length = glm::length(right);
  // A tangent parallel to up leaves a cross product near zero, and dividing by its length would
  // spoil the frame.
  frame.right = length > 1e-6f ? right / length : path.transform().Right();
  frame.up = glm::normalize(glm::cross(frame.tangent, frame.right));
  return frame;
}
