// Track objects placed in code in the small level of PlayerFixture: trigger boxes carrying one component,
// and loose colliders (a kinematic body with a box) to push through them by hand.
#pragma once

#include <string>

#include "support/PlayerFixture.h"

namespace track_fixture {

// An object under `parent` at a world position with a trigger box of `size`, and a component T on it.
template <class T>
T& AddTrigger(engine::Scene& scene, engine::Transform* parent, const std::string& name, engine::Vec3 position,
              engine::Vec3 size) {
  engine::GameObject* object = scene.CreateObject(name, parent);
  object->transform().SetPosition(position);
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return *object->AddComponent<T>();
}

template <class T>
T& AddTrigger(testing_support::PlayerFixture& f, const std::string& name, engine::Vec3 position,
              engine::Vec3 size) {
  return AddTrigger<T>(f.scene, &f.LevelRoot(), name, position, size);
}

// Something solid that is not the player: a box on a kinematic body, moved by hand.
inline engine::GameObject* AddLooseBox(engine::Scene& scene, engine::Transform* parent, engine::Vec3 position,
                                       const std::string& tag = "Untagged") {
  engine::GameObject* object = scene.CreateObject("loose box", parent);
  object->SetTag(tag);
  object->transform().SetPosition(position);
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.5f));
  return object;
}

// Pushes `object` from `from` to `to` in `steps` frames.
template <class Frame>
void Sweep(engine::GameObject& object, engine::Vec3 from, engine::Vec3 to, int steps, Frame frame) {
  for (int i = 0; i <= steps; ++i) {
    object.transform().SetPosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    frame();
  }
}

inline int ActivePieceCount(testing_support::PlayerFixture& f) {
  return static_cast<int>(f.Body().ActivePieces().size());
}

}  // namespace track_fixture
