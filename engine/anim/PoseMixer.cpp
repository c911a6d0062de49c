#include "engine/anim/PoseMixer.h"

#include <algorithm>

namespace engine {
namespace {

// Adds `q` to the running sum on the sum's side of the hypersphere; the first rotation picks the side.
void Accumulate(Quat& sum, const Quat& q, float weight) {
  const bool empty = sum.x == 0.0f && sum.y == 0.0f && sum.z == 0.0f && sum.w == 0.0f;
  const float sign = !empty && glm::dot(sum, q) < 0.0f ? -1.0f : 1.0f;
  sum = sum + q * (weight * sign);
}

}  // namespace

void PoseMixer::Begin(const Pose& rest) {
  rest_ = &rest;
  channels_.assign(rest.Size(), Channel{});
}

void PoseMixer::Add(const Pose& pose, float weight) {
  if (!(weight > 0.0f)) return;
  const std::size_t count = std::min(pose.Size(), channels_.size());
  for (std::size_t i = 0; i < count; ++i) AddTo(channels_[i], pose[i], weight);
}

void PoseMixer::Finish(Pose& out) const {
  if (!rest_) return;
  out.Resize(channels_.size());
  for (std::size_t i = 0; i < channels_.size(); ++i) out[i] = Resolve(channels_[i], (*rest_)[i]);
}

// At full weight the rest pose comes in at weight 0 and the totals are 1, so the mix is the pose's own
// channel (the rest pose's where the pose has none) added to the zero the sums start from: the same numbers
// without the products and quotients that leave them as they are.
BonePose PoseMixer::MixOne(const BonePose& pose, float weight, const BonePose& rest) {
  if (weight == 1.0f) {
    BonePose bone;
    bone.position = Vec3(0.0f) + (pose.hasPosition ? pose.position : rest.position);
    bone.rotation =
        glm::normalize(Quat(0.0f, 0.0f, 0.0f, 0.0f) + (pose.hasRotation ? pose.rotation : rest.rotation));
    bone.hasPosition = bone.hasRotation = true;
    return bone;
  }
  Channel channel;
  if (weight > 0.0f) AddTo(channel, pose, weight);
  return Resolve(channel, rest);
}

void PoseMixer::AddTo(Channel& channel, const BonePose& bone, float weight) {
  if (bone.hasPosition) {
    channel.position += bone.position * weight;
    channel.positionWeight += weight;
  }
  if (bone.hasRotation) {
    Accumulate(channel.rotation, bone.rotation, weight);
    channel.rotationWeight += weight;
  }
}

BonePose PoseMixer::Resolve(const Channel& channel, const BonePose& rest) {
  BonePose bone;
  const float restPositionWeight = std::max(0.0f, 1.0f - channel.positionWeight);
  const float positionTotal = channel.positionWeight + restPositionWeight;
  bone.position = (channel.position + rest.position * restPositionWeight) / positionTotal;

  Quat rotation = channel.rotation;
  Accumulate(rotation, rest.rotation, std::max(0.0f, 1.0f - channel.rotationWeight));
  bone.rotation = glm::normalize(rotation);

  bone.hasPosition = bone.hasRotation = true;
  return bone;
}

}  // namespace engine
