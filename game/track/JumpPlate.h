// A jump plate: throws the player through the air to a landing marker further along the track. The player
// keeps running along the spline at double speed while two tweens own its height, up to an apex a quarter of
// the jump's length above the landing height and down again; the flip plays meanwhile, and on landing the
// running clip of the body's shape comes back. The jump belongs to the run: when the run ends in the air
// (lost, or the finish reached), the jump's tweens stop where they stand and no landing follows.
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class PlayerBase;
namespace engine {
class Transform;
}

class JumpPlate : public engine::Component {
  ENGINE_COMPONENT(JumpPlate)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  float _distance() const;
  void StartJump(PlayerBase& player);
  engine::Routine FinishJump(engine::Ref<PlayerBase> player, float time, float point, engine::Tween rise);

  engine::Ref<engine::Transform> _finishPoint;
  engine::Ease _in = engine::Ease::OutQuad;
  engine::Ease _out = engine::Ease::InQuad;
};
