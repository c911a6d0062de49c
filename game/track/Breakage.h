// A gap in the track. The player who runs into it loses at once and drops below the track to the floor
// height, screaming, with the fall sound when it lands. The gap's mesh only marks it for level designers.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class MeshRenderer;
}

class Breakage : public engine::Component {
  ENGINE_COMPONENT(Breakage)

 public:
  static constexpr float kFloorHeight = -11;
  static constexpr float kGravity = 9.80665f;
  // Seconds added per unit of fall, so that the drop reads well on a phone.
  static constexpr float kSlowDown = 0.325f;

  // Seconds a fall of `distance` units takes: a free fall stretched by the slow-down.
  static float FallTime(float distance);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  engine::Ease _ease = engine::Ease::Linear;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};
