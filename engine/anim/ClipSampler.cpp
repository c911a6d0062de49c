#include "engine/anim/ClipSampler.h"

#include <algorithm>

namespace engine {

void ClipSampler::Bind(const AnimationClip& clip, std::span<const std::string> bones) {
  binding_ = clip.Bind(bones);
  cursors_.clear();
  std::size_t arcs = 0;
  for (const BoneTrack& track : clip.Tracks()) {
    Cursor cursor;
    cursor.firstArc = arcs;
    cursor.rotationKeys = track.rotations.size();
    if (cursor.rotationKeys > 1) arcs += cursor.rotationKeys - 1;
    cursors_.push_back(cursor);
  }
  arcs_.assign(arcs, RotationArc{});
}

// An arc is kept only for the keys it was made from: a clip whose keys are edited after binding gets new
// arcs, or none kept at all once its number of keys has changed.
Quat ClipSampler::RotationAt(const BoneTrack& track, Cursor& cursor, float time) {
  const std::vector<RotationKey>& keys = track.rotations;
  cursor.rotation = NextKeyFrom(keys, time, cursor.rotation);
  const auto [before, after, t] = BracketAt(keys, cursor.rotation, time);
  if (before == after || keys.size() != cursor.rotationKeys) return Unkept(*before, *after, t);
  RotationArc& arc = arcs_[cursor.firstArc + cursor.rotation - 1];
  if (!arc.Joins(before->value, after->value)) arc = RotationArc(before->value, after->value);
  return glm::normalize(arc.At(t));
}

void ClipSampler::Sample(const AnimationClip& clip, float time, Pose& pose) {
  const float local = clip.LocalTime(time);
  const std::vector<BoneTrack>& tracks = clip.Tracks();
  const std::size_t count = std::min(binding_.size(), tracks.size());
  for (std::size_t i = 0; i < count; ++i) {
    const int bone = binding_[i];
    if (bone < 0 || static_cast<std::size_t>(bone) >= pose.Size()) continue;
    const BoneTrack& track = tracks[i];
    Cursor& cursor = cursors_[i];
    BonePose& out = pose[static_cast<std::size_t>(bone)];
    if (!track.positions.empty()) {
      cursor.position = NextKeyFrom(track.positions, local, cursor.position);
      out.position = BoneTrack::PositionBetween(BracketAt(track.positions, cursor.position, local));
      out.hasPosition = true;
    }
    if (!track.rotations.empty()) {
      out.rotation = RotationAt(track, cursor, local);
      out.hasRotation = true;
    }
  }
}

Quat ClipSampler::Unkept(const RotationKey& before, const RotationKey& after, float t) {
  return glm::normalize(RotationArc(before.value, after.value).At(t));
}

}  // namespace engine
