#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The local position and rotation of one bone, with which of the two a clip actually set.
struct BonePose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool hasPosition = false;
  bool hasRotation = false;
};

// The local transforms of a fixed list of bones; index i is the i-th bone of whoever owns the list.
class Pose {
 public:
  Pose() = default;
  explicit Pose(std::size_t boneCount) : bones_(boneCount) {}

  std::size_t Size() const { return bones_.size(); }
  void Resize(std::size_t boneCount) { bones_.resize(boneCount); }

  BonePose& operator[](std::size_t i) { return bones_[i]; }
  const BonePose& operator[](std::size_t i) const { return bones_[i]; }

 private:
  std::vector<BonePose> bones_;
};

}  // namespace engine
