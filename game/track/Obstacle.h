// An obstacle on the track: every body piece that runs into it is knocked off the body, with whatever hangs
// on it. Other colliders (the player's body capsule, bricks, loose pieces) pass without effect. The
// obstacle keeps no memory of earlier hits; the piece itself ignores a second knock.
#pragma once

#include "engine/scene/Component.h"

class Obstacle : public engine::Component {
  ENGINE_COMPONENT(Obstacle)

 public:
  void OnCreate() override;
  void OnTriggerEntered(engine::Collider& other) override;
};
