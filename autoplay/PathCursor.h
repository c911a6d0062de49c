// Follows how far along a spline path a moving point is. The first look is a search of the whole path; after
// that each update only slides the last answer along the local tangent (one projection step from the frame
// at the last answer), which is exact on straights and close on curves, and a point that moves a little per
// update is tracked ever closer. It keeps the track frame at its answer, where the next update starts (the
// track stands still while it is followed).
#pragma once

#include "autoplay/TrackFrame.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SplinePath;
}

class PathCursor {
 public:
  void Reset(engine::SplinePath* path);
  // The distance along the path of the point nearest to `point`.
  float Update(engine::Vec3 point);
  float Distance() const { return distance_; }
  // The track frame at Distance(), once there is a path and a first update.
  const TrackFrame& Frame() const { return frame_; }
  // Percent of the path's length as of the last update, 0 before one on a path.
  float Percent() const;
  const engine::SplinePath* Path() const;

 private:
  engine::Ref<engine::SplinePath> path_;
  bool found_ = false;
  float distance_ = 0;
  float length_ = 0;  // the path's, as of the last update
  size_t hint_ = 0;   // where on the path's table the last lookup ended
  TrackFrame frame_;
};
