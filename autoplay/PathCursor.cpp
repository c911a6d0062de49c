/*
 * Turns a moving point into a distance along a path; each update projects onto the frame the last
 * one left, so Reset must come before another path is followed.
 */
#include "autoplay/PathCursor.h"

#include <algorithm>

#include "autoplay/TrackFrame.h"
#include "engine/spline/SplinePath.h"

void PathCursor::Reset(engine::SplinePath* path) {
  path_ = path;
  found_ = false;
  distance_ = 0;
  length_ = 0;
  hint_ = 0;
  frame_ = {};
}

float PathCursor::Update(engine::Vec3 point) {
  const engine::SplinePath* path = path_.Get();
  if (!path) return distance_;
  length_ = path->Length();
  if (!found_) {
    distance_ = path->NearestDistance(point);
    found_ = true;
  } else {
    // Local x already counts from the path's start, so it replaces the distance.
    distance_ = std::clamp(frame_.Local(point).x, 0.0f, length_);
  }
  frame_ = TrackFrame::At(*path, distance_, hint_);
  return distance_;
}

const engine::SplinePath* PathCursor::Path() const {
  return path_.Get();
}

float PathCursor::Percent() const {
  // No update yet, or a path without length: nothing to divide by.
  if (length_ <= 0) return 0;
  return std::clamp(distance_ / length_ * 100, 0.0f, 100.0f);
}
