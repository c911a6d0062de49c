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
};

class TrackShape final : public Component {
  ENGINE_COMPONENT(TrackShape)

 public:
  void VisitFields(FieldVisitor& v) override;

  // Distance from the centre line to either edge.
  float HalfWidth() const { return halfWidth_; }
  void SetHalfWidth(float halfWidth) { halfWidth_ = halfWidth; }
  float Thickness() const { return thickness_; }
  void SetThickness(float thickness) { thickness_ = thickness; }
  // Distance between cross-sections along the spline.
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  const std::vector<TrackGap>& Gaps() const { return gaps_; }
  void SetGaps(std::vector<TrackGap> gaps) { gaps_ = std::move(gaps); }
  bool InGap(float distance) const;

 private:
  float halfWidth_ = 3.5f;
  float thickness_ = 0.5f;
  float spacing_ = 1;
  std::vector<TrackGap> gaps_;
};

}  // namespace engine
