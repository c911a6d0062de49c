/*
 * Builds the hash table afresh from a list of bodies, keyed by transform address with linear
 * probing.
 */
#include "engine/physics/BodyIndex.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

void BodyIndex::Rebuild(const std::vector<Rigidbody*>& bodies) {
  // A power of two, so that mask_ can wrap the probe, and at most a quarter full, so that a search
  // meets a free place: 5 bodies give 32.
  std::size_t size = 16;
  while (size < bodies.size() * 4) size *= 2;
  keys_.assign(size, nullptr);
  values_.assign(size, nullptr);
  mask_ = size - 1;
  for (Rigidbody* body : bodies) {
    const Transform* key = &body->transform();
    std::size_t i = Home(key);
    while (keys_[i] && keys_[i] != key) i = (i + 1) & mask_;
    keys_[i] = key;
    values_[i] = body;
  }
}

}  // namespace engine
