#pragma once

#include <vector>

#include "engine/anim/Pose.h"

namespace engine {

// Blends the poses of several clips by weight, bone by bone and channel by channel.
//
// Where the weights of the poses that set a channel add up to 1 or more they are normalised; where they add
// up to less, the rest pose fills the remainder, so a clip fading in from nothing starts from the rest pose.
// Rotations are summed as quaternions turned into one hemisphere and normalised at the end, which for the
// small number of clips of a cross-fade is close to a weighted slerp.
class PoseMixer {
 public:
  // Starts a mix over the bones of `rest`; the mixer keeps its storage between frames.
  void Begin(const Pose& rest);
  void Add(const Pose& pose, float weight);
  // Writes the mix into `out`, which gets every bone of the rest pose with both channels set.
  void Finish(Pose& out) const;

  // One bone of the mix of a single pose at `weight` over `rest`: what Begin, Add and Finish give for that
  // bone, without going through the whole list.
  static BonePose MixOne(const BonePose& pose, float weight, const BonePose& rest) {
    return weight == 1.0f ? MixWhole(pose.hasPosition ? pose.position : rest.position,
                                     pose.hasRotation ? pose.rotation : rest.rotation)
                          : MixPart(pose, weight, rest);
  }
  // At full weight the rest pose comes in at weight 0 and the totals are 1, so the mix of each channel is the
  // one that counts (the pose's, the rest pose's where the pose has none) added to the zero the sums start
  // from: the same numbers without the products and quotients that leave them as they are.
  static BonePose MixWhole(const Vec3& position, const Quat& rotation) {
    return {Vec3(0.0f) + position, Normalized(Quat(0.0f, 0.0f, 0.0f, 0.0f) + rotation), true, true};
  }

 private:
  struct Channel {
    Vec3 position{0.0f};
    float positionWeight = 0.0f;
    Quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float rotationWeight = 0.0f;
  };

  static BonePose MixPart(const BonePose& pose, float weight, const BonePose& rest);
  static void AddTo(Channel& channel, const BonePose& bone, float weight);
  static BonePose Resolve(const Channel& channel, const BonePose& rest);

  const Pose* rest_ = nullptr;
  std::vector<Channel> channels_;
};

}  // namespace engine
