/*
 * Checks the camera controls of the small level: the shake, the choice of the active camera, the
 * follow targets and the cloned tracked object. Tests call CameraControls::Default(), which exists
 * once a PlayerFixture is built, then step frames and read the virtual cameras back. Tests with
 * more than one track camera call AddTrackCameras first. The camera brain is read after a frame
 * has run, while the active flags can also be read straight after a call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrackCameras.h"
#include "engine/camera/CameraBrain.h"

namespace {

using camera_fixture::ActiveCameras;
using camera_fixture::AddTrackCameras;
using engine::Vec3;
using testing_support::PlayerFixture;

float Gain(engine::VirtualCamera* cam) {
  return cam->Noise().AmplitudeGain();
}

// The amplitude gain of camera 0 after each frame of `seconds`.
std::vector<float> GainsOver(PlayerFixture& f, float seconds) {
  std::vector<float> gains;
  // A frame is 1/60 s, and the added half rounds to the nearest whole frame instead of cutting
  // off: 1 s gives 60 samples. Sample i is taken after i + 1 frames, so gains[29] belongs to 0.5
  // s.
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
    f.Frame();
    gains.push_back(Gain(&f.TrackCamera()));
  }
  return gains;
}

TEST(CameraControlsTest, ShakePeaksAtHalfTheDurationAndIsStillAtTheEnd) {
  PlayerFixture f("shake", {.shakeAmplitude = 2.5f, .shakeFrequency = 4, .shakeDuration = 0.6f});
  CameraControls::Default()->CameraShake();
  EXPECT_FLOAT_EQ(f.TrackCamera().Noise().FrequencyGain(), 4);
  const std::vector<float> gains = GainsOver(f, 1);
  const auto peak = std::max_element(gains.begin(), gains.end());
  EXPECT_NEAR(*peak, 2.5f, 1e-3f);
  // The shake rises for half of its 0.6 s, so the peak belongs near frame 18, which is index 17.
  // One and a half frames of slack allow for where the first step is counted.
  EXPECT_NEAR(static_cast<float>(peak - gains.begin() + 1) / 60, 0.3f, 1.5f / 60);  // frame of 0.3 s
  EXPECT_GT(gains[29], 0);                                                          // 0.5 s: still falling
  EXPECT_FLOAT_EQ(gains[36], 0);                                                    // 0.6 s and after
  EXPECT_FLOAT_EQ(gains.back(), 0);
  EXPECT_FLOAT_EQ(f.TrackCamera().Noise().FrequencyGain(), 4);  // left at its new value
}

TEST(CameraControlsTest, OverlappingShakesEndStillOnceTheLaterHasEnded) {
  PlayerFixture f("shake-twice", {.shakeAmplitude = 1, .shakeDuration = 0.6f});
  CameraControls::Default()->CameraShake();
  f.Frames(6);  // 0.1 s
  CameraControls::Default()->CameraShake();
  const std::vector<float> gains = GainsOver(f, 1);
  EXPECT_GT(gains[32], 0);        // 0.55 s after the second: the first has ended, the second still falls
  EXPECT_FLOAT_EQ(gains[36], 0);  // just past 0.6 s after the second
  // The two shakes overlap for about half a second, yet their gains must not add up: the amplitude
  // of 1 stays the ceiling.
  for (float gain : gains) EXPECT_LE(gain, 1 + 1e-4f);
}

TEST(CameraControlsTest, OnlyCameraZeroShakesWhicheverCameraIsLive) {
  PlayerFixture f("shake-zone");
  auto cams = AddTrackCameras(f);
  // Camera 0 is inactive from here on, so a gain on it shows that the shake is tied to that camera
  // and not to the live one.
  CameraControls::Default()->SetCamera(2);
  CameraControls::Default()->CameraShake();
  f.Frames(9);
  EXPECT_GT(Gain(cams[0]), 0);
  EXPECT_FLOAT_EQ(Gain(cams[1]), 0);
  EXPECT_FLOAT_EQ(Gain(cams[2]), 0);
}

TEST(CameraControlsTest, SettingACameraLeavesExactlyThatOneActive) {
  PlayerFixture f("set-camera");
  auto cams = AddTrackCameras(f);
  // The level starts on camera 0, so this order makes each case a real change, with the return to
  // 0 last.
  const std::vector<std::pair<int, std::vector<bool>>> cases = {
      {2, {false, false, true}}, {1, {false, true, false}}, {0, {true, false, false}}};
  for (const auto& [index, active] : cases) {
    CameraControls::Default()->SetCamera(index);
    f.Frame();
    EXPECT_EQ(ActiveCameras(cams), active) << "camera " << index;
    EXPECT_EQ(f.scene.System<engine::CameraBrain>().LiveCamera(), cams[index]);
  }
  // The valid indices are 0 to 2. A refused index must leave camera 0 active instead of switching
  // all of them off first.
  CameraControls::Default()->SetCamera(3);  // not a track camera: nothing changes
  EXPECT_EQ(ActiveCameras(cams), std::vector<bool>({true, false, false}));
  EXPECT_TRUE(f.log.Contains("CameraControls: there is no track camera 3"));
}

TEST(CameraControlsTest, FinishAndDeathViewsReplaceEveryTrackCamera) {
  PlayerFixture f("special-cameras");
  auto cams = AddTrackCameras(f);
  for (const char* name : {"finish view", "death view"}) {
    engine::GameObject* object = f.scene.CreateObject(name);
    object->SetActive(false);
    f.names.Add(name, object->AddComponent<engine::VirtualCamera>());
  }
  // The references are looked up by name, so both views must be in f.names before this call.
  testing_support::SetFields(*CameraControls::Default(),
                             {{"_finishCam", "@finish view"}, {"_deathCam", "@death view"}}, &f.names);
  CameraControls::Default()->SetFinishCam();
  f.Frame();
  EXPECT_EQ(ActiveCameras(cams), std::vector<bool>({false, false, false}));
  EXPECT_EQ(f.scene.System<engine::CameraBrain>().LiveCamera()->gameObject().Name(), "finish view");
  // The finish view is still live here, so this also checks that the death view takes over from
  // it.
  CameraControls::Default()->SetDeathCam();
  f.Frame();
  EXPECT_EQ(f.scene.System<engine::CameraBrain>().LiveCamera()->gameObject().Name(), "death view");
}

TEST(CameraControlsTest, WithoutALookAtTargetEveryCameraFollowsAndLooksAtTheFollowTarget) {
  PlayerFixture f("follow-target");
  auto cams = AddTrackCameras(f);
  engine::Transform& x = f.scene.CreateObject("x")->transform();
  engine::Transform& y = f.scene.CreateObject("y")->transform();
  // A null second argument makes the first target serve for both following and looking.
  CameraControls::Default()->SetFollowTarget(&x, nullptr);
  for (const engine::VirtualCamera* cam : cams) {
    EXPECT_EQ(cam->Follow(), &x);
    EXPECT_EQ(cam->LookAt(), &x);
  }
  CameraControls::Default()->SetFollowTarget(&x, &y);
  for (const engine::VirtualCamera* cam : cams) {
    EXPECT_EQ(cam->Follow(), &x);
    EXPECT_EQ(cam->LookAt(), &y);
  }
}

TEST(CameraControlsTest, TheTrackedObjectIsClonedUnderTheLevelRootAtTheTargetUnturned) {
  PlayerFixture f("tracked-clone");
  engine::Transform& target = f.scene.CreateObject("target")->transform();
  target.SetPosition({3, 4, 5});
  // The target is turned so that a clone copying its rotation would fail the identity check below.
  target.SetEulerAngles({0, 90, 0});
  CameraTrackedObject* tracked =
      CameraControls::Default()->GetTrackedObject(&target, &f.Player().transform());
  ASSERT_NE(tracked, nullptr);
  EXPECT_EQ(tracked->transform().Parent(), &f.LevelRoot());
  EXPECT_EQ(tracked->transform().Position(), Vec3(3, 4, 5));
  EXPECT_EQ(tracked->transform().Rotation(), engine::Identity());
  EXPECT_EQ(tracked->Target(), &target);
  EXPECT_EQ(tracked->RotationTarget(), &f.Player().transform());
}

}  // namespace
