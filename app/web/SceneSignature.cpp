/*
 * Walks the object tree with its own stack instead of recursion and hashes ids and active states;
 * positions are left out, so movement does not change the result.
 */
#include "app/web/SceneSignature.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

SceneSignature::SceneSignature() {
  // Room made ahead, so that a usual walk does not allocate; a larger one grows the stack once and
  // keeps the room.
  stack_.reserve(4096);
}

std::uint32_t SceneSignature::Of(const engine::Scene& scene) {
  stack_.clear();
  for (const engine::GameObject* root : scene.Roots()) stack_.push_back(&root->transform());
  std::uint32_t hash = 2166136261u;
  // Multiplying after each xor makes the order count, so reordered siblings can change the hash
  // too.
  const auto mix = [&hash](std::uint32_t value) { hash = (hash ^ value) * 16777619u; };
  while (!stack_.empty()) {
    const engine::Transform* t = stack_.back();
    stack_.pop_back();
    const engine::GameObject& object = t->gameObject();
    mix(object.Id().index);
    mix(object.Id().generation);
    mix(object.ActiveInHierarchy() ? 1 : 0);
    for (const engine::Transform* child : t->Children()) stack_.push_back(child);
  }
  return hash;
}
