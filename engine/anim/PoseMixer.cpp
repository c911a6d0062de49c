/*
 * Builds a mix in three steps: Begin clears the sums, Add puts in one weighted pose at a time, and
 * Finish divides or normalises once all the weights are known. Begin keeps only a pointer to the
 * rest pose, so that pose must stay alive and keep its length until Finish.
 */
#include "engine/anim/PoseMixer.h"

#include <algorithm>

namespace engine {
namespace {

// Adds `q` to the running sum on the sum's side of the hypersphere; the first rotation picks the side.
void Accumulate(Quat& sum, const Quat& q, float weight) {
  // q and -q are the same rotation, so adding them unturned would cancel the sum towards zero.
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
  // Written this way round so that a NaN weight is turned away along with zero and negative ones.
  if (!(weight > 0.0f)) return;
  const std::size_t count = std::min(pose.Size(), channels_.size());
  for (std::size_t i = 0; i < count; ++i) AddTo(channels_[i], pose[i], weight);
}

void PoseMixer::Finish(Pose& out) const {
  if (!rest_) return;
  out.Resize(channels_.size());
  for (std::size_t i = 0; i < channels_.size(); ++i) out[i] = Resolve(channels_[i], (*rest_)[i]);
}

BonePose PoseMixer::MixPart(const BonePose& pose, float weight, const BonePose& rest) {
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
  // Weights 0.25 and 0.25 leave 0.5 for the rest pose and a total of 1; weights 1 and 1 leave 0,
  // and the sum is divided by 2.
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
