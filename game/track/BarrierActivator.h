// A one-shot trigger volume for moving barriers: the first time the player runs through it, it launches
// every barrier that waits for it, then stays spent for the rest of the level.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Wrenfold::BarrierTransitions {

class BarrierActivator : public engine::Component {
  ENGINE_COMPONENT(BarrierActivator)

 public:
  static constexpr const char* kPlayerTag = "Player";

  // The Launch operations of the barriers that wait for this activator.
  engine::Event onTriggered;

  bool IsActive() const { return _isActive; }

  void OnTriggerEntered(engine::Collider& other) override;

 private:
  bool _isActive = true;
};

}  // namespace Wrenfold::BarrierTransitions
