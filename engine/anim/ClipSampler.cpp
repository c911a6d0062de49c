#include "engine/anim/ClipSampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/KeyBracket.h"

namespace engine {
namespace {

// Whether x * (1 - t) + x * t, the mix of two equal keys, gives x itself to the bit for every t in [0, 1]:
// it does for +0 and for powers of two whose products with t lose nothing (tried for every float t).
bool MixesExactly(float x) {
  if (x == 0.0f) return !std::signbit(x);
  int exponent = 0;
  return std::isnormal(x) && std::fabs(std::frexp(x, &exponent)) == 0.5f && std::fabs(x) >= 0x1p-64f;
}

bool MixesExactly(const Vec3& v) {
  return MixesExactly(v.x) && MixesExactly(v.y) && MixesExactly(v.z);
}

bool MixesExactly(const Quat& q) {
  return MixesExactly(q.w) && MixesExactly(q.x) && MixesExactly(q.y) && MixesExactly(q.z);
}

// Whether the keys are in time order with finite times and spans, so that a time found between two of them
// lies a fraction in [0, 1] of the way.
template <class Key>
bool Ordered(const std::vector<Key>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!std::isfinite(keys[i].time)) return false;
    if (i > 0 && !(keys[i].time >= keys[i - 1].time && std::isfinite(keys[i].time - keys[i - 1].time)))
      return false;
  }
  return true;
}

// Whether the keys give their first key's value at every time: one key, or keys all of that value that
// mixing leaves exact.
template <class Key>
bool Fixed(const std::vector<Key>& keys) {
  if (keys.size() == 1) return true;
  const auto& value = keys.front().value;
  return MixesExactly(value) && Ordered(keys) && std::all_of(keys.begin(), keys.end(), [&](const Key& key) {
           return std::memcmp(&key.value, &value, sizeof value) == 0;
         });
}

// A rotation key on its own, as a sample gives it before the first key and after the last.
Quat Alone(const Quat& key) {
  return glm::normalize(RotationArc(key, key).At(0.0f));
}

}  // namespace

void ClipSampler::Bind(const AnimationClip& clip, std::span<const std::string> bones) {
  binding_ = clip.Bind(bones);
  pose_.Resize(bones.size());
  Prepare(clip);
}

void ClipSampler::Resize(std::size_t boneCount) {
  pose_.Resize(boneCount);
}

void ClipSampler::Prepare(const AnimationClip& clip) {
  revision_ = clip.Revision();
  for (std::size_t i = 0; i < pose_.Size(); ++i) pose_[i] = BonePose{};
  moves_.assign(pose_.Size(), 0);
  times_.clear();
  positions_.clear();
  positionKeys_.clear();
  rotations_.clear();
  arcs_.clear();
  // A sample writes the tracks in order, so where several animate one bone the last one's keys count.
  const std::vector<BoneTrack>& tracks = clip.Tracks();
  for (std::size_t i = std::min(binding_.size(), tracks.size()); i-- > 0;) {
    const int bone = binding_[i];
    if (bone < 0 || static_cast<std::size_t>(bone) >= pose_.Size()) continue;
    BonePose& out = pose_[static_cast<std::size_t>(bone)];
    if (!tracks[i].positions.empty() && !out.hasPosition) {
      out.hasPosition = true;
      AddPositions(static_cast<std::size_t>(bone), tracks[i].positions);
    }
    if (!tracks[i].rotations.empty() && !out.hasRotation) {
      out.hasRotation = true;
      AddRotations(static_cast<std::size_t>(bone), tracks[i].rotations);
    }
  }
}

void ClipSampler::AddPositions(std::size_t bone, const std::vector<PositionKey>& keys) {
  if (Fixed(keys)) {
    pose_[bone].position = glm::mix(keys.front().value, keys.front().value, 0.0f);
    return;
  }
  moves_[bone] = 1;
  positions_.push_back({bone, TimesOf(keys), positionKeys_.size()});
  for (const PositionKey& key : keys) positionKeys_.push_back(key.value);
}

void ClipSampler::AddRotations(std::size_t bone, const std::vector<RotationKey>& keys) {
  const Quat first = Alone(keys.front().value);
  if (Fixed(keys) && (keys.size() == 1 || RotationArc(keys.front().value, keys.front().value).Straight())) {
    pose_[bone].rotation = first;
    return;
  }
  moves_[bone] = 1;
  rotations_.push_back({bone, TimesOf(keys), arcs_.size(), first, Alone(keys.back().value)});
  for (std::size_t i = 1; i < keys.size(); ++i) arcs_.emplace_back(keys[i - 1].value, keys[i].value);
}

template <class Key>
std::size_t ClipSampler::TimesOf(const std::vector<Key>& keys) {
  for (std::size_t i = 0; i < times_.size(); ++i) {
    const std::vector<KeyTime>& known = times_[i].keys;
    if (known.size() == keys.size() &&
        std::equal(known.begin(), known.end(), keys.begin(), [](const KeyTime& a, const Key& b) {
          return std::memcmp(&a.time, &b.time, sizeof a.time) == 0;
        }))
      return i;
  }
  Times& added = times_.emplace_back();
  for (const Key& key : keys) added.keys.push_back({key.time});
  return times_.size() - 1;
}

void ClipSampler::Find(Times& times, float time) {
  times.next = NextKeyFrom(times.keys, time, times.next);
  const auto [before, after, t] = BracketAt(times.keys, times.next, time);
  times.before = static_cast<std::size_t>(before - times.keys.data());
  times.after = static_cast<std::size_t>(after - times.keys.data());
  times.t = t;
}

const Pose& ClipSampler::Sample(const AnimationClip& clip, float time) {
  if (clip.Revision() != revision_) Prepare(clip);
  const float local = clip.LocalTime(time);
  for (Times& times : times_) Find(times, local);
  for (const PositionChannel& channel : positions_) {
    const Times& times = times_[channel.times];
    const Vec3* keys = &positionKeys_[channel.firstKey];
    pose_[channel.bone].position = glm::mix(keys[times.before], keys[times.after], times.t);
  }
  for (const RotationChannel& channel : rotations_) {
    const Times& times = times_[channel.times];
    Quat& out = pose_[channel.bone].rotation;
    if (times.before != times.after)
      out = glm::normalize(arcs_[channel.firstArc + times.before].At(times.t));
    else
      out = times.before == 0 ? channel.first : channel.last;
  }
  return pose_;
}

}  // namespace engine
