/*
 * Converts world positions and directions into coordinates relative to a point on the track: x
 * along it, y to the right, z up. At() builds the axes that the other two project onto.
 */
#include "app/common/TrackFrame.h"

#include "engine/spline/SplinePath.h"

TrackFrame TrackFrame::At(const engine::SplinePath& path, float distance) {
  TrackFrame frame;
  frame.distance = distance;
  frame.origin = path.PointAt(distance);
  frame.tangent = path.TangentAt(distance);
  frame.right = path.RightAt(distance);
  frame.up = glm::normalize(glm::cross(frame.tangent, frame.right));
  return frame;
}

engine::Vec3 TrackFrame::Local(engine::Vec3 world) const {
  engine::Vec3 local = LocalDirection(world - origin);
  // Makes x a distance along the track: a point 2 ahead of a frame taken at 50 gets x = 52.
  local.x += distance;
  return local;
}

engine::Vec3 TrackFrame::LocalDirection(engine::Vec3 direction) const {
  return {glm::dot(direction, tangent), glm::dot(direction, right), glm::dot(direction, up)};
}
