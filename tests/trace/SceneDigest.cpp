/*
 * Folds the hierarchy of a scene into one 64-bit number. SceneDigest adds the number of roots,
 * then AddTree walks each root depth first, parent before children, and hands the world matrix
 * down so that a child's is its parent's times its own local one. A single Hash takes every word,
 * so the visiting order is part of the result.
 */
#include "trace/SceneDigest.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace trace {
namespace {

// FNV-1a over 32-bit words: order-sensitive, so a moved object and a reordered hierarchy both show.
class Hash {
 public:
  void Add(uint32_t word) { value_ = (value_ ^ word) * 0x100000001b3ull; }
  void Add(const engine::Mat4& matrix) {
    // The raw bits of the floats are hashed, without tolerance: even 0 and -0 count as different.
    uint32_t words[16];
    static_assert(sizeof(words) == sizeof(matrix));
    std::memcpy(words, &matrix, sizeof(words));
    for (uint32_t word : words) Add(word);
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

// Translation times rotation times scale: a point is scaled first, then turned, then moved.
engine::Mat4 LocalMatrix(const engine::Transform& transform) {
  const engine::Mat4 moved = glm::translate(engine::Mat4(1), transform.LocalPosition());
  return glm::scale(moved * glm::mat4_cast(transform.LocalRotation()), transform.LocalScale());
}

void AddTree(const engine::Transform& transform, const engine::Mat4& parentWorld, Hash& hash) {
  const engine::GameObject& object = transform.gameObject();
  const engine::Mat4 world = parentWorld * LocalMatrix(transform);
  // Two bits: 3 when both flags are set, 1 when the object is on itself but not active in the
  // hierarchy.
  hash.Add((object.ActiveSelf() ? 1u : 0u) | (object.ActiveInHierarchy() ? 2u : 0u));
  // The child count puts the nesting into the hash, not just the sequence of poses.
  hash.Add(static_cast<uint32_t>(transform.ChildCount()));
  hash.Add(world);
  for (const engine::Transform* child : transform.Children()) AddTree(*child, world, hash);
}

}  // namespace

uint64_t SceneDigest(const engine::Scene& scene) {
  Hash hash;
  hash.Add(static_cast<uint32_t>(scene.Roots().size()));
  for (const engine::GameObject* root : scene.Roots()) AddTree(root->transform(), engine::Mat4(1), hash);
  return hash.Value();
}

}  // namespace trace
