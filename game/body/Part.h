// A collectible item on the track. A piece of the player's body that touches it collects it once: it pays
// money, grows the body by its count (or decorates a complete body), plays the collect sound and an effect,
// raises the floating count above the head, and shrinks away.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CollectText;
class PlayerCollectionSystem;
namespace engine {
class ParticleEffect;
}

class Part : public engine::Component {
  ENGINE_COMPONENT(Part)

 public:
  int32_t addedCount = 1;

  bool Activated() const { return _activated; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  void Collect(PlayerCollectionSystem& player);
  void ShowCount(PlayerCollectionSystem& player);

  std::vector<engine::Ref<engine::ParticleEffect>> _particles;
  engine::Ref<CollectText> _collectText;
  bool _activated = false;
};
