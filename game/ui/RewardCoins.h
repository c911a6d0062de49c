// The coins of the win screen: when it opens, up to one coin per piece of the reward flies from the reward's
// coin into the money counter, one after another, and each one that lands gives the counter a little pop.
// They only show the reward the screen credits; the money itself goes in through the win screen.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class UIRect;
class Transform;
}  // namespace engine

class RewardCoins : public engine::Component {
  ENGINE_COMPONENT(RewardCoins)

 public:
  // Coins in the air now.
  int Flying() const { return _flying; }
  // Coins that have reached the counter since the screen opened.
  int Landed() const { return _landed; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Launch(int count);
  void Fly(engine::UIRect& coin);
  void Land(engine::UIRect& coin);
  // The middle of `target` in this object's canvas units, from its top-left corner.
  engine::Vec2 Local(const engine::UIRect& target) const;

  std::vector<engine::Ref<engine::UIRect>> _coins;
  engine::Ref<engine::UIRect> _from;
  engine::Ref<engine::UIRect> _to;
  engine::Ref<engine::Transform> _counter;
  float _flightTime = 0.3f;
  float _spacing = 0.035f;
  int _flying = 0;
  int _landed = 0;
};
