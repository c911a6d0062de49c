/*
 * Tweens the brick's scale from zero to one over a random time and uses `_active` as a latch on
 * its colour.
 */
#include "game/track/FinishBrik.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void FinishBrik::OnBegin() {
  transform().SetLocalScale(engine::Vec3(0));
  engine::TweenScale(transform(), engine::Vec3(1), engine::Random::Range(kMinGrowTime, kMaxGrowTime));
}

void FinishBrik::SetMaterial(engine::Material* material) {
  if (!_active && transform().ChildCount() > 0)
    if (engine::MeshRenderer* mesh =
            transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>())
      mesh->SetMaterial(material);
  // Set even when no child mesh was found, so the first call uses up the latch either way.
  _active = true;
}
