// A multiplier board above the finish: the first brick that reaches it takes its colour, its label fades in,
// and it becomes the finish's current board, whose factor decides the reward. At the win it pulses without
// end.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class FinishBrik;
namespace engine {
class Material;
class TextMesh3D;
}  // namespace engine

class Multiplier : public engine::Component {
  ENGINE_COMPONENT(Multiplier)

 public:
  float MultiplierAmount() const { return _multiplier; }
  void SizeUp();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  void SetMultiplier(FinishBrik& brik);
  void SizeDown();

  float _multiplier = 1;
  engine::Ref<engine::Material> _material;
  engine::Ref<engine::TextMesh3D> _text;
};
