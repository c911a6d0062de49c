// Handles into the physics world: a slot and the generation of the slot's occupant. A default handle
// (generation 0) is none, and a handle of a destroyed collider or body never matches again.
#pragma once

#include <cstdint>

namespace engine {

struct ColliderId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const ColliderId&, const ColliderId&) = default;
};

struct BodyId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const BodyId&, const BodyId&) = default;
};

// Two colliders that started to overlap this step; `a` was created before `b`.
struct TriggerEvent {
  ColliderId a;
  ColliderId b;
};

}  // namespace engine
