#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop) : length_(length), loop_(loop) {
  SetName(std::move(name));
}

BoneTrack& AnimationClip::Track(std::string_view bone) {
  revision_ = NextRevision();
  auto found =
      std::find_if(tracks_.begin(), tracks_.end(), [&](const BoneTrack& t) { return t.bone == bone; });
  if (found != tracks_.end()) return *found;
  tracks_.push_back({std::string(bone), {}, {}});
  return tracks_.back();
}

namespace {

// std::fmod for a positive length, worked out in double precision: below 2^24 turns the quotient's whole
// part is exact, its product with the length fits a double's mantissa and the difference is exact, so this
// is fmod's own result (a zero keeps the time's sign) without the library call.
float Wrap(float time, float length) {
  const double turns = std::trunc(static_cast<double>(time) / length);
  if (!(std::fabs(turns) < 16777216.0) || std::isinf(length)) return std::fmod(time, length);
  return std::copysign(static_cast<float>(static_cast<double>(time) - turns * length), time);
}

}  // namespace

float AnimationClip::LocalTime(float time) const {
  if (!(length_ > 0.0f)) return 0.0f;
  if (!loop_) return std::clamp(time, 0.0f, length_);
  const float wrapped = Wrap(time, length_);
  return wrapped < 0.0f ? wrapped + length_ : wrapped;
}

std::vector<int> AnimationClip::Bind(std::span<const std::string> bones) const {
  std::vector<int> binding;
  binding.reserve(tracks_.size());
  for (const BoneTrack& track : tracks_) {
    auto found = std::find(bones.begin(), bones.end(), track.bone);
    binding.push_back(found == bones.end() ? -1 : static_cast<int>(found - bones.begin()));
  }
  return binding;
}

void AnimationClip::Sample(float time, std::span<const int> binding, Pose& pose) const {
  const float local = LocalTime(time);
  const std::size_t count = std::min(binding.size(), tracks_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const int bone = binding[i];
    if (bone < 0 || static_cast<std::size_t>(bone) >= pose.Size()) continue;
    const BoneTrack& track = tracks_[i];
    BonePose& out = pose[static_cast<std::size_t>(bone)];
    if (!track.positions.empty()) {
      out.position = track.PositionAt(local);
      out.hasPosition = true;
    }
    if (!track.rotations.empty()) {
      out.rotation = track.RotationAt(local);
      out.hasRotation = true;
    }
  }
}

void AnimationClip::VisitFields(FieldVisitor& v) {
  v("length", length_);
  v("loop", loop_);
  v("tracks", tracks_);
  revision_ = NextRevision();
}

uint64_t AnimationClip::NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace engine
