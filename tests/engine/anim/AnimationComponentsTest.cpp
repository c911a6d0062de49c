/*
 * Checks that registering the animation components lets both registries find their types by name,
 * and that the asset made for "AnimationClip" really has that class.
 */
#include "engine/anim/AnimationComponents.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

TEST(AnimationComponents, DataFilesFindThePlayerAndTheClipByName) {
  RegisterAnimationComponents();
  EXPECT_NE(ComponentRegistry::Find("AnimationPlayer"), nullptr);
  std::unique_ptr<Asset> clip = AssetRegistry::Create("AnimationClip");
  ASSERT_NE(clip, nullptr);
  EXPECT_NE(dynamic_cast<AnimationClip*>(clip.get()), nullptr);
}

}  // namespace
}  // namespace engine
