// The rigid bodies of a scene found by their object's transform: an open-addressed table a few times larger
// than the bodies, so that looking up each transform above a collider costs a hash and a compare or two.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Rigidbody;
class Transform;

class BodyIndex {
 public:
  void Rebuild(const std::vector<Rigidbody*>& bodies);
  // Room for a table of `bodies`, made when a body comes, so that the next rebuild allocates nothing.
  void Reserve(std::size_t bodies);
  Rigidbody* Find(const Transform* transform) const {
    if (keys_.empty()) return nullptr;
    for (std::size_t i = Home(transform);; i = (i + 1) & mask_) {
      if (keys_[i] == transform) return values_[i];
      if (!keys_[i]) return nullptr;
    }
  }

 private:
  static std::size_t TableSize(std::size_t bodies) {
    std::size_t size = 16;
    while (size < bodies * 4) size *= 2;
    return size;
  }
  std::size_t Home(const Transform* transform) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(transform);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 40) & mask_;
  }

  std::vector<const Transform*> keys_;  // none marks a free place
  std::vector<Rigidbody*> values_;
  std::size_t mask_ = 0;
};

}  // namespace engine
