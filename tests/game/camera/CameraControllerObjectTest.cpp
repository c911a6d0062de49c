/*
 * Sends the player or a loose collider through trigger zones and checks which track camera is
 * active afterwards. AddZone builds a zone from a trigger box, a marker mesh and a controller
 * holding a camera number. That number is an index into the three cameras of AddTrackCameras, so
 * they are set up before a zone is crossed. ActiveCameras then turns their state into a row of
 * flags to compare.
 */
#include <gtest/gtest.h>

#include "TrackCameras.h"
#include "game/camera/CameraControllerObject.h"

namespace {

using camera_fixture::ActiveCameras;
using camera_fixture::AddTrackCameras;
using testing_support::PlayerFixture;

// A zone across the track at `z`, with its marker mesh.
CameraControllerObject& AddZone(PlayerFixture& f, float z, int camera) {
  engine::GameObject* zone = f.scene.CreateObject("zone", &f.LevelRoot());
  zone->transform().SetPosition({0, 1, z});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({6, 3, 0.5f});
  box->SetIsTrigger(true);
  zone->AddComponent<engine::MeshRenderer>();
  auto* controller = zone->AddComponent<CameraControllerObject>();
  testing_support::SetFields(*controller, {{"_cameraNumber", camera}});
  return *controller;
}

TEST(CameraControllerObjectTest, EachZoneTheRunnerEntersMakesItsCameraLive) {
  PlayerFixture f("zones");
  auto cams = AddTrackCameras(f);
  CameraControllerObject& uphill = AddZone(f, 10, 1);
  AddZone(f, 16, 2);
  AddZone(f, 22, 0);
  AddZone(f, 28, 1);
  f.Frame();
  EXPECT_FALSE(uphill.GetComponent<engine::MeshRenderer>()->Shown());
  f.PressStart();
  const std::vector<std::pair<float, std::vector<bool>>> passes = {{12, {false, true, false}},
                                                                   {18, {false, false, true}},
                                                                   {24, {true, false, false}},
                                                                   {30, {false, true, false}}};
  // Each check lies 2 units past one zone and short of the next: the box at 10 reaches from 9.75
  // to 10.25 and the one after it starts at 15.75, so at 12 the flags show camera 1.
  for (const auto& [z, active] : passes) {
    while (f.Player().transform().Position().z < z) f.Frame();
    EXPECT_EQ(ActiveCameras(cams), active) << "past z " << z;
  }
}

TEST(CameraControllerObjectTest, ColliderWithoutPlayerRootLeavesTheCameras) {
  PlayerFixture f("zone-other");
  auto cams = AddTrackCameras(f);
  AddZone(f, 10, 2);
  engine::GameObject* piece = f.scene.CreateObject("loose piece", &f.LevelRoot());
  piece->transform().SetPosition({0, 1, 12});
  piece->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  piece->AddComponent<engine::BoxCollider>();
  for (int i = 0; i < 30; ++i) {
    // The piece goes back 0.2 a frame from 12 and ends at 6.2, so it passes right through the zone
    // at 10.
    piece->transform().SetPosition({0, 1, 12 - 0.2f * static_cast<float>(i)});
    f.Frame();
  }
  EXPECT_EQ(ActiveCameras(cams), std::vector<bool>({true, false, false}));
}

}  // namespace
