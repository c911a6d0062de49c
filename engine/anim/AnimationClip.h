#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BoneTrack.h"
#include "engine/anim/Pose.h"
#include "engine/scene/Asset.h"

namespace engine {

// A clip of bone animation: a length in seconds, whether it loops, and one track per animated bone.
//
// Bones are named; a player binds a clip once to its own bone list (Bind) and then samples it into a Pose
// each frame without looking names up again.
class AnimationClip : public Asset {
  ENGINE_ASSET(AnimationClip)

 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop);

  float Length() const { return length_; }
  void SetLength(float seconds) { length_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  const std::vector<BoneTrack>& Tracks() const { return tracks_; }
  // The track of `bone` to edit, made empty if the clip had none. Players work out what they keep of the keys
  // again after each call, so edit through a fresh call: a track kept from an earlier one goes unseen.
  BoneTrack& Track(std::string_view bone);
  // Changes with every call of Track and every load, and differs between clips: what a player keeps of the
  // keys holds while it stays.
  uint64_t Revision() const { return revision_; }

  // Clip time of a playing time: wrapped into [0, length) when looping, held in [0, length] otherwise.
  float LocalTime(float time) const;
  // For each track, the index of its bone in `bones`, or -1 when the list has no such bone.
  std::vector<int> Bind(std::span<const std::string> bones) const;
  // Writes the bones that the clip animates at `time` into `pose`; `binding` comes from Bind.
  void Sample(float time, std::span<const int> binding, Pose& pose) const;

  void VisitFields(FieldVisitor& v) override;

 private:
  float length_ = 0.0f;
  bool loop_ = true;
  static uint64_t NextRevision();

  std::vector<BoneTrack> tracks_;
  uint64_t revision_ = NextRevision();
};

}  // namespace engine
