// A detail slot: a decoration on one stage of a complete body, hidden until a detail is seated. The detail
// flies in like a piece, is knocked off whenever its stage loses a piece, and at the finish pops away with an
// effect instead of flying to the column.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/body/BodyTypes.h"
#include "game/body/PieceAnimation.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
class Transform;
}  // namespace engine

class AdditionalDetails : public engine::Component {
  ENGINE_COMPONENT(AdditionalDetails)

 public:
  PieceState DetailState() const { return _detailState; }
  const PieceAnimation& Animation() const { return _animation; }

  void CreateDetail(engine::Vec3 spawnPosition);
  void DestroyDetail(engine::Vec3 forceDirection, float force);
  void OnFinish();
  void MeshRendererState(bool state);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;

 private:
  engine::Routine ToPosition(engine::Ref<engine::Transform> detail);
  engine::Routine OnFinish(float time);
  void Pop();

  PieceState _detailState = PieceState::None;
  PieceAnimation _animation;
  std::vector<engine::Ref<engine::ParticleEffect>> _particles;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::Transform> _currentDetail;
};
