#include "engine/anim/BoneTrack.h"

#include <algorithm>

namespace engine {
namespace {

// The pair of keys around `time` and how far between them it lies; both are the same key at the ends.
template <class Key>
struct Bracket {
  const Key* before;
  const Key* after;
  float t;
};

template <class Key>
Bracket<Key> Find(const std::vector<Key>& keys, float time) {
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (next == keys.begin()) return {&keys.front(), &keys.front(), 0.0f};
  if (next == keys.end()) return {&keys.back(), &keys.back(), 0.0f};
  const Key& before = *(next - 1);
  const Key& after = *next;
  const float span = after.time - before.time;
  return {&before, &after, span > 0.0f ? (time - before.time) / span : 0.0f};
}

}  // namespace

Vec3 BoneTrack::PositionAt(float time) const {
  if (positions.empty()) return Vec3(0.0f);
  const auto [before, after, t] = Find(positions, time);
  return glm::mix(before->value, after->value, t);
}

Quat BoneTrack::RotationAt(float time) const {
  if (rotations.empty()) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const auto [before, after, t] = Find(rotations, time);
  return glm::normalize(glm::slerp(before->value, after->value, t));
}

}  // namespace engine
