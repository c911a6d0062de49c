#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/anim/RotationArc.h"

namespace engine {

// Samples one clip into a pose frame after frame, with the same numbers as AnimationClip::Sample but less
// work: each track starts looking for its keys where it found them last time, and keeps the arc between
// each pair of rotation keys it has been between for as long as those keys stay as they were.
class ClipSampler {
 public:
  // Binds `clip` to a rig (AnimationClip::Bind) and makes room for what the sampler keeps of each track.
  void Bind(const AnimationClip& clip, std::span<const std::string> bones);
  // AnimationClip::Sample with the binding made by Bind.
  void Sample(const AnimationClip& clip, float time, Pose& pose);

 private:
  struct Cursor {
    std::size_t position = 0;  // the key after the time of the last sample
    std::size_t rotation = 0;
    std::size_t firstArc = 0;  // the track's arcs in arcs_, one per pair of neighbouring rotation keys
    std::size_t rotationKeys = 0;
  };

  [[gnu::always_inline]] inline Quat RotationAt(const BoneTrack& track, Cursor& cursor, float time);
  // Between a key and itself at the ends, or for a track whose number of keys changed since binding.
  [[gnu::noinline]] static Quat Unkept(const RotationKey& before, const RotationKey& after, float t);

  std::vector<int> binding_;
  std::vector<Cursor> cursors_;
  std::vector<RotationArc> arcs_;
};

}  // namespace engine
