#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/anim/RotationArc.h"

namespace engine {

// Samples one clip into a pose frame after frame, with the same numbers as AnimationClip::Sample but less
// work. What depends only on the keys is worked out again only when the clip changes (its Revision): tracks
// whose keys fall at the same times share one key search per frame, resumed where the last one ended; the
// arc between each pair of neighbouring rotation keys is made once; and a channel that gives the same bits
// at every time (one key, or equal keys that mixing leaves exact) is sampled once.
class ClipSampler {
 public:
  // Binds `clip` to a rig (AnimationClip::Bind).
  void Bind(const AnimationClip& clip, std::span<const std::string> bones);
  // Makes the pose as long as the rig, which grows as clips bring new bones.
  void Resize(std::size_t boneCount);
  // A pose of the clip alone at `time`: the bones it animates set as AnimationClip::Sample sets them with
  // the binding made by Bind, the others unset.
  const Pose& Sample(const AnimationClip& clip, float time);
  // Whether the pose of `bone` may change from one sample to the next; it stays while Revision does.
  bool Moves(std::size_t bone) const { return bone < moves_.size() && moves_[bone]; }
  // The revision of the clip that the pose was last worked out for.
  uint64_t Revision() const { return revision_; }

 private:
  struct KeyTime {
    float time;
  };
  // Key times that channels share, and the keys around the time of the last sample (the same key twice at
  // the ends).
  struct Times {
    std::vector<KeyTime> keys;
    std::size_t next = 0;
    std::size_t before = 0;
    std::size_t after = 0;
    float t = 0.0f;
  };
  struct PositionChannel {
    std::size_t bone;
    std::size_t times;
    std::size_t firstKey;  // in positionKeys_
  };
  struct RotationChannel {
    std::size_t bone;
    std::size_t times;
    std::size_t firstArc;  // in arcs_, one per pair of neighbouring keys
    Quat first;            // at the first key and before it
    Quat last;             // at the last key and after it
  };

  void Prepare(const AnimationClip& clip);
  void AddPositions(std::size_t bone, const std::vector<PositionKey>& keys);
  void AddRotations(std::size_t bone, const std::vector<RotationKey>& keys);
  // The index in times_ of the times of `keys`, added if no channel has them yet.
  template <class Key>
  std::size_t TimesOf(const std::vector<Key>& keys);
  static void Find(Times& times, float time);

  std::vector<int> binding_;
  uint64_t revision_ = 0;  // of the clip when last prepared; none is 0
  Pose pose_;
  std::vector<uint8_t> moves_;  // per bone of the pose
  std::vector<Times> times_;
  std::vector<PositionChannel> positions_;
  std::vector<Vec3> positionKeys_;
  std::vector<RotationChannel> rotations_;
  std::vector<RotationArc> arcs_;
};

}  // namespace engine
