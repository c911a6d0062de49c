// The cross-section of the track ribbon that a Track mesh renderer builds along the SplinePath of its
// object, and the stretches left open as gaps (distances along the spline).
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct TrackGap {
  float from = 0;
  float to = 0;
  void VisitFields(FieldVisitor& v) {
    v("from", from);
    v("to", to);
  }
  friend bool operator==(const TrackGap&, const TrackGap&) = default;
};

struct TrackProfile {
  float halfWidth = 3.5f;  // from the centre line to either edge
  float thickness = 0.5f;
  float spacing = 1;  // between cross-sections along the spline
  std::vector<TrackGap> gaps;

  bool InGap(float distance) const;
  friend bool operator==(const TrackProfile&, const TrackProfile&) = default;
};

class TrackShape final : public Component {
  ENGINE_COMPONENT(TrackShape)

 public:
  void VisitFields(FieldVisitor& v) override;

  const TrackProfile& Profile() const { return profile_; }
  void SetProfile(TrackProfile profile) { profile_ = std::move(profile); }
  bool InGap(float distance) const { return profile_.InGap(distance); }

 private:
  TrackProfile profile_;
};

}  // namespace engine
