/*
 * Unsets both channels of every bone, leaving the values and the list's length alone.
 */
#include "engine/anim/Pose.h"

namespace engine {

void Pose::Clear() {
  for (BonePose& bone : bones_) bone.hasPosition = bone.hasRotation = false;
}

}  // namespace engine
