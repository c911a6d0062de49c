/*
 * Runs small scenes frame by frame and checks which virtual camera the brain makes live and what
 * view reaches the main camera. A test builds a Rig, adds virtual cameras, changes priority,
 * activation, targets or noise, and then runs frames, because a change shows in the view only once
 * a frame has run. Frame counts stand for time: at 60 frames a second, a blend of 0.8 s takes 48
 * frames. Virtual cameras of equal priority depend on the order in which they were added or
 * switched on.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "support/ExpectNear.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using testing_support::ExpectNear;

// A scene with a main camera and virtual cameras standing at fixed spots (no targets).
struct Rig {
  Scene scene;
  // The initializer uses the scene, so the scene must stay declared before this member.
  Camera* main = scene.CreateObject("Main Camera")->AddComponent<Camera>();

  // Adding a camera also activates it, so among equal priorities the one added last wins. The
  // scene keeps the object, and the returned pointer is good until that object is destroyed.
  VirtualCamera* Add(const char* name, int priority, Vec3 position = {0, 0, 0}, float fieldOfView = 60.0f) {
    GameObject* object = scene.CreateObject(name);
    object->transform().SetPosition(position);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->SetPriority(priority);
    camera->SetFieldOfView(fieldOfView);
    return camera;
  }
  // The rig adds no brain itself. It relies on the scene having one, since the result is
  // dereferenced directly.
  CameraBrain& Brain() { return *scene.FindSystem<CameraBrain>(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
  }
};

void SetActive(VirtualCamera* camera, bool active) {
  camera->gameObject().SetActive(active);
}

TEST(CameraBrain, TheHighestPriorityWinsAndTheLatestActivationBreaksATie) {
  Rig rig;
  VirtualCamera* a = rig.Add("a", 10);
  VirtualCamera* b = rig.Add("b", 10);
  VirtualCamera* c = rig.Add("c", 5);
  struct Step {
    const char* what;
    std::function<void()> act;
    VirtualCamera* live;
  };
  // The steps build on each other, so their order matters. Switching a camera off and on again
  // counts as a new activation, which puts a ahead of b. The same done to c changes nothing, as
  // its priority 5 is below b's 10, until it is raised to 15.
  const Step steps[] = {
      {"equal priorities: the later one", [] {}, b},
      {"a reactivated is the latest", [&] { SetActive(a, false), SetActive(a, true); }, a},
      {"the live one deactivated", [&] { SetActive(a, false); }, b},
      {"a lower priority never wins over an active higher one",
       [&] { SetActive(c, false), SetActive(c, true); }, b},
      {"raised priority takes over", [&] { c->SetPriority(15); }, c},
      {"all but one off", [&] { SetActive(b, false), SetActive(c, false), SetActive(a, true); }, a},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    rig.Frames(1);
    EXPECT_EQ(rig.Brain().LiveCamera(), step.live);
  }
}

TEST(CameraBrain, SwitchingOneOfSeveralTrackCamerasOnMakesItLive) {
  Rig rig;
  VirtualCamera* cams[] = {rig.Add("standard", 10), rig.Add("uphill", 10), rig.Add("downhill", 10)};
  // No frame runs between switching everything off and one camera on, so the brain sees just the
  // end state. Coming back to 0 shows that a camera that was live before can win again.
  for (int index : {0, 2, 1, 0}) {
    for (VirtualCamera* camera : cams) SetActive(camera, false);
    SetActive(cams[index], true);
    rig.Frames(1);
    EXPECT_EQ(rig.Brain().LiveCamera(), cams[index]);
  }
}

TEST(CameraBrain, BlendsFromTheOldViewToTheNewOverTheBlendTime) {
  Rig rig;
  rig.main->SetBlendTime(0.8f);
  VirtualCamera* near = rig.Add("near", 10, {0, 2, 0}, 40.0f);
  rig.Frames(1);
  EXPECT_FALSE(rig.Brain().IsBlending());  // the first camera is cut to
  ExpectNear(rig.main->transform().Position(), {0, 2, 0}, 1e-5f);

  // Equal priority is enough to take over here, because this camera is activated later.
  VirtualCamera* far = rig.Add("far", 10, {0, 2, 20}, 80.0f);
  struct Step {
    int frames;
    float progress;
    bool blending;
  };
  // Progress is the plain share of time gone, not the eased position: 12, 24, 47 and 48 of 48
  // frames. One frame before the end the blend must still be running, and on the last it must be
  // over.
  const Step steps[] = {{12, 0.25f, true}, {12, 0.5f, true}, {23, 47.0f / 48.0f, true}, {1, 1.0f, false}};
  for (const Step& step : steps) {
    rig.Frames(step.frames);
    EXPECT_NEAR(rig.Brain().BlendProgress(), step.progress, 1e-3f);
    EXPECT_EQ(rig.Brain().IsBlending(), step.blending);
    EXPECT_EQ(rig.Brain().LiveCamera(), far);
  }
  ExpectNear(rig.main->transform().Position(), {0, 2, 20}, 1e-4f);
  EXPECT_NEAR(rig.main->FieldOfView(), 80.0f, 1e-4f);
  (void)near;
}

TEST(CameraBrain, TheBlendEasesInAndOut) {
  Rig rig;
  rig.Add("a", 10, {0, 0, 0}, 40.0f);
  rig.Frames(1);
  VirtualCamera* b = rig.Add("b", 10, {0, 0, 100}, 80.0f);
  rig.Frames(12);  // a quarter of the default blend
  const float quarter = rig.main->transform().Position().z;
  EXPECT_GT(quarter, 0.0f);
  EXPECT_LT(quarter, 20.0f);  // slower than linear at the start
  rig.Frames(12);
  // An ease that is symmetric in time meets the straight line halfway, so position and field of
  // view are at their midpoints: 50 between 0 and 100, and 60 between 40 and 80.
  EXPECT_NEAR(rig.main->transform().Position().z, 50.0f, 1e-2f);
  EXPECT_NEAR(rig.main->FieldOfView(), 60.0f, 1e-2f);
  EXPECT_EQ(rig.Brain().BlendingFrom()->gameObject().Name(), "a");
  (void)b;
}

TEST(CameraBrain, ABlendTimeOfZeroCuts) {
  Rig rig;
  rig.main->SetBlendTime(0.0f);
  rig.Add("a", 10, {1, 0, 0});
  rig.Frames(1);
  // The first camera is cut to whatever the blend time, so it takes a second one to show the
  // effect of zero.
  rig.Add("b", 12, {5, 0, 0});
  rig.Frames(1);
  EXPECT_FALSE(rig.Brain().IsBlending());
  ExpectNear(rig.main->transform().Position(), {5, 0, 0}, 1e-5f);
}

TEST(CameraBrain, AChangeDuringABlendBlendsOnFromTheViewAsItWas) {
  Rig rig;
  rig.Add("a", 10, {0, 0, 0});
  rig.Frames(1);
  VirtualCamera* b = rig.Add("b", 10, {0, 0, 40});
  rig.Frames(24);  // halfway: the view is at z = 20
  VirtualCamera* c = rig.Add("c", 10, {0, 0, -40});
  rig.Frames(1);
  EXPECT_EQ(rig.Brain().LiveCamera(), c);
  // The new blend starts from a mix of a and b, a view that belongs to no single camera, so there
  // is none to name.
  EXPECT_EQ(rig.Brain().BlendingFrom(), nullptr);
  // The way from 20 to -40 is 60 units. A linear blend would cover 60 / 48 = 1.25 in this one
  // frame, so the tolerance of 0.5 also needs the slow start.
  EXPECT_NEAR(rig.main->transform().Position().z, 20.0f, 0.5f);  // no jump
  rig.Frames(60);
  ExpectNear(rig.main->transform().Position(), {0, 0, -40}, 1e-4f);
  (void)b;
}

TEST(CameraBrain, ADestroyedLiveCameraHandsOverToTheNext) {
  Rig rig;
  VirtualCamera* a = rig.Add("a", 10, {1, 0, 0});
  VirtualCamera* b = rig.Add("b", 20, {2, 0, 0});
  rig.Frames(1);
  rig.scene.Destroy(&b->gameObject());
  // Losing the live camera is followed by a blend to a, so enough frames must pass for it to end:
  // 60 is more than 48.
  rig.Frames(60);
  EXPECT_EQ(rig.Brain().LiveCamera(), a);
  ExpectNear(rig.main->transform().Position(), {1, 0, 0}, 1e-4f);
}

TEST(CameraBrain, FollowsAndLooksAtItsTargets) {
  Rig rig;
  Transform& runner = rig.scene.CreateObject("runner")->transform();
  Transform& board = rig.scene.CreateObject("board")->transform();
  runner.SetPositionAndRotation({10, 0, 10}, AngleAxis(90.0f, axis::kUp));  // heading +X
  board.SetPosition({30, 0, 10});
  VirtualCamera* camera = rig.Add("track", 10);
  camera->SetFollow(&runner);
  camera->SetLookAt(&board);
  // The offset is measured in the runner's heading. Facing +X, 6 behind means x = 10 - 6 = 4, with
  // y = 3 and z = 10. From there the board at (30, 0, 10) lies along (26, -3, 0).
  camera->SetFollowOffset({0, 3, -6});
  rig.Frames(1);
  ExpectNear(rig.main->transform().Position(), {4, 3, 10}, 1e-4f);  // behind the runner, turned with it
  ExpectNear(rig.main->transform().Forward(), glm::normalize(Vec3(26, -3, 0)), 1e-4f);

  camera->SetDamping(0.5f);
  runner.SetPosition({20, 0, 10});
  // The runner's move shifts the goal from x = 4 to x = 14, and 30 frames are 0.5 s. The remaining
  // distance shrinks by a factor e in that time, which gives about 10.32.
  rig.Frames(30);  // one time constant: about 63% of the way
  EXPECT_NEAR(rig.main->transform().Position().x, 4.0f + 10.0f * (1.0f - std::exp(-1.0f)), 0.05f);
}

// The offset turns with the target's heading each frame it turns, and stays put while it holds.
TEST(CameraBrain, TheFollowOffsetTurnsWithTheTargetsHeading) {
  struct Case {
    float yaw;
    Vec3 expected;  // runner at (10, 0, 10), offset (0, 3, -6)
  };
  // Six units behind the heading: yaw 180 faces -Z, so the camera stands at z = 10 + 6 = 16, and
  // yaw -90 faces -X, so it stands at x = 16. The repeated 90 is a frame in which the heading
  // holds. Without damping, one frame is enough to arrive.
  const Case cases[] = {
      {90, {4, 3, 10}}, {90, {4, 3, 10}}, {180, {10, 3, 16}}, {0, {10, 3, 4}}, {-90, {16, 3, 10}}};
  Rig rig;
  Transform& runner = rig.scene.CreateObject("runner")->transform();
  runner.SetPosition({10, 0, 10});
  VirtualCamera* camera = rig.Add("track", 10);
  camera->SetFollow(&runner);
  camera->SetFollowOffset({0, 3, -6});
  for (const Case& c : cases) {
    runner.SetRotation(AngleAxis(c.yaw, axis::kUp));
    rig.Frames(1);
    ExpectNear(rig.main->transform().Position(), c.expected, 1e-4f);
  }
}

TEST(CameraBrain, ADampedCameraStartsAtItsFirstTargetAndEasesToTheNext) {
  Rig rig;
  Transform& first = rig.scene.CreateObject("first")->transform();
  Transform& second = rig.scene.CreateObject("second")->transform();
  first.SetPosition({0, 0, 50});
  second.SetPosition({10, 0, 50});
  VirtualCamera* camera = rig.Add("track", 10, {0, 0, 0});
  camera->SetDamping(0.5f);
  camera->SetFollowOffset({0, 0, -5});
  // These frames leave the camera settled at the origin with no target. When it gets its first
  // one, it must jump to z = 50 - 5 = 45 and not ease there from the origin.
  rig.Frames(3);
  camera->SetFollow(&first);
  rig.Frames(1);
  ExpectNear(rig.main->transform().Position(), {0, 0, 45}, 1e-4f);
  camera->SetFollow(&second);
  rig.Frames(1);
  // One frame of damping covers 10 * (1 - exp(-1/30)), about 0.33, so the camera has started to
  // move without jumping.
  EXPECT_GT(rig.main->transform().Position().x, 0.0f);
  EXPECT_LT(rig.main->transform().Position().x, 1.0f);
}

TEST(CameraBrain, NoiseShakesTheViewOnlyWhileItHasAmplitude) {
  Rig rig;
  VirtualCamera* camera = rig.Add("shaky", 10, {0, 5, 0});
  CameraNoise& noise = camera->Noise();
  noise.SetProfile({0.5f, 0.5f, 0.5f}, {2, 2, 2}, 1.0f);
  noise.SetFrequencyGain(4.0f);

  noise.SetAmplitudeGain(0.0f);
  for (int frame = 0; frame < 60; ++frame) {
    rig.Frames(1);
    // Exact equality: at zero gain the noise must add nothing, not just very little.
    EXPECT_EQ(rig.main->transform().Position(), Vec3(0, 5, 0));
    EXPECT_NEAR(glm::dot(rig.main->transform().Rotation(), Identity()), 1.0f, 1e-6f);
  }

  noise.SetAmplitudeGain(2.0f);
  float largest = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    rig.Frames(1);
    const Vec3 offset = rig.main->transform().Position() - Vec3(0, 5, 0);
    largest = std::max(largest, glm::length(offset));
    // The limit leaves 5% over the nominal 1, the same margin that the noise's own range test
    // grants.
    EXPECT_LE(std::abs(offset.x), 1.05f);  // amplitude 0.5 x gain 2
  }
  EXPECT_GT(largest, 0.1f);
  ExpectNear(camera->transform().Position(), {0, 5, 0}, 1e-6f);  // the shake is in the view, not the object

  noise.SetAmplitudeGain(0.0f);
  // The shake is worked out afresh from the resting position, so nothing of it is left one frame
  // after the gain drops.
  rig.Frames(1);
  EXPECT_EQ(rig.main->transform().Position(), Vec3(0, 5, 0));
}

// A still camera without targets keeps the view it worked out last; a change to what the view comes from
// shows on the next frame.
TEST(CameraBrain, AStillCameraShowsAChangeOfItsViewOnTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void(VirtualCamera&)> change;
    Vec3 position;
    float fieldOfView;
  };
  const Case cases[] = {
      {"field of view", [](VirtualCamera& c) { c.SetFieldOfView(35.0f); }, {0, 5, 0}, 35.0f},
      {"object moved",
       [](VirtualCamera& c) {
         c.transform().SetPosition({1, 2, 3});
       },
       {1, 2, 3},
       60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rig for each case keeps one change from leaking into the next.
    Rig rig;
    VirtualCamera* camera = rig.Add("still", 10, {0, 5, 0});
    // Lets the view settle first, so that a stale kept view would show up in the checks below.
    rig.Frames(10);
    c.change(*camera);
    rig.Frames(1);
    EXPECT_EQ(rig.main->transform().Position(), c.position);
    EXPECT_EQ(rig.main->FieldOfView(), c.fieldOfView);
    EXPECT_EQ(camera->State().position, c.position);
    EXPECT_EQ(camera->State().fieldOfView, c.fieldOfView);
  }
}

TEST(CameraBrain, WithoutVirtualCamerasTheMainCameraStays) {
  Rig rig;
  rig.main->transform().SetPosition({3, 3, 3});
  VirtualCamera* only = rig.Add("only", 10, {9, 9, 9});
  // Inactive cameras do not count as candidates, so nothing is live and the main camera keeps its
  // place exactly, with a tolerance of zero.
  SetActive(only, false);
  rig.Frames(5);
  ExpectNear(rig.main->transform().Position(), {3, 3, 3}, 0.0f);
  EXPECT_EQ(rig.Brain().LiveCamera(), nullptr);
  EXPECT_EQ(Camera::Main(), rig.main);
}

}  // namespace
}  // namespace engine
