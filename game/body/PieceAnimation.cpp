/*
 * Visits the record's fields and resolves its model and seat references on each call; either may
 * be null, which PieceCopy checks for.
 */
#include "game/body/PieceAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PieceAnimation::VisitFields(engine::FieldVisitor& v) {
  v("_model", _model);
  v("_rootTransform", _rootTransform);
  v("_curve", _curve);
  v("_direction", _direction);
}

engine::Transform* PieceAnimation::Model() const {
  return _model.Get();
}

engine::Transform* PieceAnimation::RootTransform() const {
  return _rootTransform.Get();
}
