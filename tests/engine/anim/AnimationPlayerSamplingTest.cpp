#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Yaw.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using test::Yaw;

constexpr float kFrame = 1.0f / 60.0f;

bool SameBits(const Quat& a, const Quat& b) {
  return std::memcmp(&a, &b, sizeof(Quat)) == 0;
}

// A player keeps its place in each track and the arcs between rotation keys from frame to frame. Whatever
// the time does (loops, runs backwards, jumps) and however the keys are edited while it plays, the bone
// must get the very numbers the clip gives at that time from scratch, mixed at full weight.
struct Rig {
  Scene scene;
  GameObject* root = scene.CreateObject("Character");
  Transform* arm = &scene.CreateObject("Arm", &root->transform())->transform();
  Transform* reference = &scene.CreateObject("Reference")->transform();
  AnimationPlayer* player = root->AddComponent<AnimationPlayer>();
  std::unique_ptr<AnimationClip> clip = std::make_unique<AnimationClip>("wave", 1.0f, true);

  // Nine keys a short frame apart, turning about changing axes, some of them the other sign of the
  // quaternion, and two at the same time (a step).
  Rig() {
    BoneTrack& track = clip->Track("Arm");
    for (int i = 0; i <= 8; ++i) {
      const float time = i == 5 ? 0.5f : i / 8.0f;
      const Quat turn = glm::angleAxis(0.9f * static_cast<float>(i * i % 5), glm::normalize(Vec3(1, i, 2)));
      track.rotations.push_back({time, i % 3 == 1 ? -turn : turn});
      track.positions.push_back({time, {std::sin(time * 7.0f), time, 0}});
    }
  }

  void ExpectPosedFromScratch(const AnimationState& state) const {
    Pose pose(1);
    clip->Sample(state.Time(), clip->Bind(std::vector<std::string>{"Arm"}), pose);
    const BonePose mixed = PoseMixer::MixOne(pose[0], 1.0f, {});
    reference->SetLocalRotation(mixed.rotation);
    EXPECT_TRUE(SameBits(arm->LocalRotation(), reference->LocalRotation())) << "time " << state.Time();
    // Normalised in full by the mix and again by the set, as both would without their unit-length early-outs.
    const Quat full = glm::normalize(glm::normalize(Quat(0.0f, 0.0f, 0.0f, 0.0f) + pose[0].rotation));
    EXPECT_TRUE(SameBits(arm->LocalRotation(), full)) << "time " << state.Time();
    EXPECT_EQ(arm->LocalPosition(), mixed.position) << "time " << state.Time();
  }
};

TEST(AnimationPlayerSampling, GivesTheClipsOwnNumbersWhateverTheTimeAndKeysDo) {
  struct Case {
    const char* what;
    float speed;
    std::function<void(Rig&, AnimationState&, int frame)> meddle;
  };
  const Case cases[] = {
      {"slow loops", 0.25f, nullptr},
      {"fast loops", 3.0f, nullptr},
      {"backwards", -0.7f, nullptr},
      {"jumps", 1.0f,
       [](Rig&, AnimationState& state, int frame) {
         if (frame % 7 == 0) state.SetTime(std::fmod(frame * 0.37f, 2.0f) - 0.5f);
       }},
      {"key values edited", 0.5f,
       [](Rig& rig, AnimationState&, int frame) {
         if (frame % 5 == 0) rig.clip->Track("Arm").rotations[frame / 5 % 8].value = Yaw(frame * 3.0f);
       }},
      {"keys made equal and apart again", 0.5f,
       [](Rig& rig, AnimationState&, int frame) {
         if (frame == 30) {
           BoneTrack& track = rig.clip->Track("Arm");
           for (RotationKey& key : track.rotations) key.value = Quat(1, 0, 0, 0);
           for (std::size_t i = 0; i < track.positions.size(); ++i)  // equal, but not exact in a mix
             track.positions[i] = {0.1173f * static_cast<float>(i), {0.9763f, 0, -2}};
         }
         if (frame == 60) {
           BoneTrack& track = rig.clip->Track("Arm");
           track.rotations[3].value = Yaw(40);
           track.positions[6].value = {1, 1, 1};
         }
       }},
      {"position times moved off the rotation times", 0.5f,
       [](Rig& rig, AnimationState&, int frame) {
         if (frame == 30) rig.clip->Track("Arm").positions[6].time = 0.7f;
       }},
      {"keys added and removed", 0.5f,
       [](Rig& rig, AnimationState&, int frame) {
         std::vector<RotationKey>& keys = rig.clip->Track("Arm").rotations;
         if (frame == 20) keys.push_back({1.0f, Yaw(30)});
         if (frame == 40) keys.erase(keys.begin() + 2, keys.end());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    AnimationState& state = rig.player->Play(rig.clip.get());
    state.SetSpeed(c.speed);
    for (int frame = 0; frame < 90; ++frame) {
      if (c.meddle) c.meddle(rig, state, frame);
      rig.scene.Frame(kFrame);
      rig.ExpectPosedFromScratch(state);
    }
  }
}

}  // namespace
}  // namespace engine
