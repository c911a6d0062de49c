#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplinePath.h"

// Runs its object along a spline and back to the start, hopping over the gaps: the demo's stand-in for
// the player.
class DemoRunner final : public engine::Component {
  ENGINE_COMPONENT(DemoRunner)

 public:
  void OnFrame() override;
  void SetPath(engine::SplinePath* path) { path_ = path; }
  float Distance() const { return distance_; }

 private:
  engine::Ref<engine::SplinePath> path_;
  float distance_ = 0;
  float speed_ = 9;
};
