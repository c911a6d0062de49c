#include "engine/anim/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Yaw.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using test::Yaw;
using test::YawOf;

constexpr float kFrame = 1.0f / 60.0f;

// A character: the player sits on the root, the "Arm" bone two levels below it. Clip "left" holds the arm
// at x = 10 and "up" holds it at y = 10, so the arm's local position reads the two weights directly.
// Clip "swing" moves the arm from x = 0 to x = 10 and turns it 90 degrees over its one second.
struct Rig {
  Scene scene;
  GameObject* root = scene.CreateObject("Character");
  Transform* arm = nullptr;
  Transform* slot = nullptr;
  AnimationPlayer* player = nullptr;
  std::unique_ptr<AnimationClip> left = Hold("left", {10, 0, 0});
  std::unique_ptr<AnimationClip> up = Hold("up", {0, 10, 0});
  std::unique_ptr<AnimationClip> swing = std::make_unique<AnimationClip>("swing", 1.0f, false);

  Rig() {
    GameObject* hips = scene.CreateObject("Hips", &root->transform());
    arm = &scene.CreateObject("Arm", &hips->transform())->transform();
    slot = &scene.CreateObject("Slot", &arm->gameObject().transform())->transform();
    swing->Track("Arm").positions = {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}};
    swing->Track("Arm").rotations = {{0.0f, Yaw(0)}, {1.0f, Yaw(90)}};
    player = root->AddComponent<AnimationPlayer>();
  }

  static std::unique_ptr<AnimationClip> Hold(const char* name, Vec3 position) {
    auto clip = std::make_unique<AnimationClip>(name, 1.0f, true);
    clip->Track("Arm").positions = {{0.0f, position}};
    return clip;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
  }
  float LeftWeight() const { return arm->LocalPosition().x / 10.0f; }
  float UpWeight() const { return arm->LocalPosition().y / 10.0f; }
};

TEST(AnimationPlayer, CrossFadeMovesBothWeightsAtTheFadeRate) {
  Rig rig;
  rig.player->Play(rig.left.get());
  rig.Frames(1);
  EXPECT_NEAR(rig.LeftWeight(), 1.0f, 1e-5f);

  rig.player->Play(rig.up.get(), 0.25f);  // 15 frames
  struct Step {
    int frames;
    float left;
    float up;
  };
  const Step steps[] = {{3, 0.8f, 0.2f}, {3, 0.6f, 0.4f}, {6, 0.2f, 0.8f}, {3, 0.0f, 1.0f}, {10, 0.0f, 1.0f}};
  for (const Step& step : steps) {
    rig.Frames(step.frames);
    EXPECT_NEAR(rig.LeftWeight(), step.left, 1e-3f);
    EXPECT_NEAR(rig.UpWeight(), step.up, 1e-3f);
  }
  EXPECT_FALSE(rig.player->State(rig.left.get())->IsPlaying());
  EXPECT_EQ(rig.player->Current()->Clip(), rig.up.get());
}

TEST(AnimationPlayer, APartlyFadedInClipCompletesItsFadeSooner) {
  Rig rig;
  rig.player->Play(rig.left.get());
  rig.player->Play(rig.up.get(), 0.5f);
  rig.Frames(12);  // 0.2 s: left 0.6, up 0.4
  rig.player->Play(rig.left.get(), 0.5f);
  rig.Frames(12);  // left needs only 0.4 of a full fade: 0.2 s
  EXPECT_NEAR(rig.LeftWeight(), 1.0f, 1e-3f);
  EXPECT_NEAR(rig.UpWeight(), 0.0f, 1e-3f);
  const AnimationState* upState = rig.player->State(rig.up.get());
  EXPECT_EQ(upState->Weight(), 0.0f);
  EXPECT_FALSE(upState->IsPlaying());
}

TEST(AnimationPlayer, FadingInFromNothingStartsFromTheRestPose) {
  Rig rig;
  rig.arm->SetLocalPosition({0, 0, 2});
  rig.player->Play(rig.left.get(), 0.5f);
  rig.Frames(15);
  EXPECT_NEAR(rig.arm->LocalPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(rig.arm->LocalPosition().z, 1.0f, 1e-3f);
}

TEST(AnimationPlayer, PlaybackSpeedScalesClipTime) {
  struct Case {
    float speed;
    int frames;
    float x;
    float yaw;
  };
  const Case cases[] = {{1.0f, 30, 5.0f, 45.0f},
                        {0.25f, 60, 2.5f, 22.5f},
                        {2.0f, 15, 5.0f, 45.0f},
                        {0.0f, 60, 0.0f, 0.0f},
                        {1.0f, 120, 10.0f, 90.0f}};  // a one-shot holds its last key
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Rig rig;
    AnimationState& state = rig.player->Play(rig.swing.get(), 0.0f);
    state.SetSpeed(c.speed);
    rig.Frames(c.frames);
    EXPECT_NEAR(rig.arm->LocalPosition().x, c.x, 1e-3f);
    EXPECT_NEAR(YawOf(rig.arm->LocalRotation()), c.yaw, 1e-2f);
    EXPECT_EQ(state.Speed(), c.speed);
  }
}

TEST(AnimationPlayer, ReplayingKeepsTimeUntilAClipHasFadedOut) {
  Rig rig;
  rig.player->Play(rig.swing.get());
  rig.Frames(30);
  EXPECT_NEAR(rig.player->Play(rig.swing.get(), 0.25f).Time(), 0.5f, 1e-3f);  // already playing: goes on
  rig.player->Play(rig.left.get(), 0.0f);
  rig.Frames(1);
  EXPECT_EQ(rig.player->State(rig.swing.get())->Time(), 0.0f);  // faded out: rewound
}

TEST(AnimationPlayer, ADisabledPlayerStopsPosing) {
  Rig rig;
  AnimationState& state = rig.player->Play(rig.swing.get());
  rig.Frames(30);
  const Vec3 held = rig.arm->LocalPosition();
  rig.player->SetEnabled(false);
  rig.Frames(30);
  EXPECT_EQ(rig.arm->LocalPosition(), held);
  EXPECT_NEAR(state.Time(), 0.5f, 1e-3f);
  rig.player->SetEnabled(true);
  rig.Frames(15);
  EXPECT_NEAR(rig.arm->LocalPosition().x, 7.5f, 1e-3f);
}

// "left" and "up" hold the arm still: a bone moved by something else is put back, and the held pose follows
// a switch of clip and an edit of the clip.
TEST(AnimationPlayer, ABoneTheClipHoldsStillIsPutBackAndFollowsTheClip) {
  Rig rig;
  rig.player->Play(rig.left.get());
  rig.Frames(1);
  rig.arm->SetLocalPosition({3, 3, 3});
  rig.arm->SetLocalRotation(Yaw(20));
  rig.Frames(1);
  EXPECT_EQ(rig.arm->LocalPosition(), Vec3(10, 0, 0));
  EXPECT_EQ(rig.arm->LocalRotation(), Quat(1, 0, 0, 0));
  rig.player->Play(rig.up.get());
  rig.Frames(1);
  EXPECT_EQ(rig.arm->LocalPosition(), Vec3(0, 10, 0));
  rig.up->Track("Arm").positions = {{0.0f, {0, 20, 0}}};
  rig.Frames(1);
  EXPECT_EQ(rig.arm->LocalPosition(), Vec3(0, 20, 0));
}

TEST(AnimationPlayer, OnlyBonesTheClipsNameArePosed) {
  Rig rig;
  auto stray = std::make_unique<AnimationClip>("stray", 1.0f, true);
  stray->Track("Tail").positions = {{0.0f, {1, 1, 1}}};       // no such bone
  stray->Track("Character").positions = {{0.0f, {1, 1, 1}}};  // the player's own object is not a bone
  rig.slot->SetLocalPosition({0, 0, 3});
  rig.player->Play(stray.get());
  rig.Frames(2);
  rig.player->Play(rig.left.get(), 0.1f);
  rig.Frames(10);
  EXPECT_EQ(rig.root->transform().LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(rig.slot->LocalPosition(), Vec3(0, 0, 3));
  EXPECT_NEAR(rig.LeftWeight(), 1.0f, 1e-3f);
}

TEST(AnimationPlayer, PlayingNoClipChangesNothing) {
  Rig rig;
  rig.player->Play(rig.left.get());
  rig.player->Play(nullptr, 0.25f).SetSpeed(3.0f);
  rig.Frames(20);
  EXPECT_NEAR(rig.LeftWeight(), 1.0f, 1e-5f);
  EXPECT_EQ(rig.player->Current()->Clip(), rig.left.get());
}

}  // namespace
}  // namespace engine
