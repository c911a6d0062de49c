/*
 * Rebuilds the transform-to-body table from scratch; at most a quarter of its places fill, so
 * every probe, here and in Find, ends at a free one.
 */
#include "engine/physics/BodyIndex.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

void BodyIndex::Reserve(std::size_t bodies) {
  keys_.reserve(TableSize(bodies));
  values_.reserve(TableSize(bodies));
}

void BodyIndex::Rebuild(const std::vector<Rigidbody*>& bodies) {
  const std::size_t size = TableSize(bodies.size());
  keys_.assign(size, nullptr);
  values_.assign(size, nullptr);
  mask_ = size - 1;
  for (Rigidbody* body : bodies) {
    const Transform* key = &body->transform();
    std::size_t i = Home(key);
    while (keys_[i] && keys_[i] != key) i = (i + 1) & mask_;
    // For a repeated transform the later body wins.
    keys_[i] = key;
    values_[i] = body;
  }
}

}  // namespace engine
