// Rides on a hazard's object beside its Obstacle or Breakage and tells the hazard log what touched it: a
// body piece (an obstacle's) or the player (a gap's).
#pragma once

#include "autoplay/HazardLog.h"
#include "engine/scene/Component.h"

class HazardWitness : public engine::Component {
  ENGINE_COMPONENT(HazardWitness)

 public:
  void Watch(HazardLog* log, const Hazard& hazard) { log_ = log, hazard_ = hazard; }
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  HazardLog* log_ = nullptr;
  Hazard hazard_;
};
