// The autoplay driver steering the small player of the shared fixture down a straight track, through real
// drags on the touch area and real trigger contacts.
#include "autoplay/AutoplayDriver.h"

#include <gtest/gtest.h>

#include <functional>

#include "autoplay/TouchSteering.h"
#include "game/track/BarrierMoveTransition.h"
#include "game/track/BarrierRotateTransition.h"
#include "game/track/BarrierSwingTransition.h"
#include "game/track/Breakage.h"
#include "game/track/Obstacle.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

constexpr float kFrame = 1.0f / 60;

class AutoplayDriverTest : public ::testing::Test {
 protected:
  // A trigger box of `size` at `position` under the level root, carrying the component T.
  template <class T>
  engine::GameObject& Place(Vec3 position, Vec3 size) {
    engine::GameObject* object = f.scene.CreateObject("track object", &f.LevelRoot());
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    object->AddComponent<T>();
    return *object;
  }

  // Runs from the start button until the player has passed `z` (or stopped running); `before` sees the
  // player's z before every frame.
  void RunPast(float z, const std::function<void(float)>& before = {}) {
    f.PressStart();
    driver.Begin(f.Player(), kFrame);
    for (int frame = 0; frame < 60 * 60 && f.Player().transform().Position().z < z; ++frame) {
      if (!LevelManager::Default()->Playing()) break;
      if (before) before(f.Player().transform().Position().z);
      const float wanted = driver.Steer(f.Touch().deltaX);
      steering.Steer(f.Touch(), wanted, MainData::Default()->SlideRatio(), kFrame);
      f.Frame();
      driver.Observe();
      lowestPieces = std::min(lowestPieces, Pieces());
      widest = std::max(widest, std::abs(f.Touch().deltaX));
    }
    steering.Lift();
  }

  engine::GameObject& Marker(const std::string& name, Vec3 position) {
    engine::GameObject* marker = f.scene.CreateObject(name, &f.LevelRoot());
    marker->transform().SetPosition(position);
    f.names.Add(name, marker);
    return *marker;
  }

  int Pieces() const { return static_cast<int>(f.Body().ActivePieces().size()); }

  PlayerFixture f{"autoplay", {.startParts = 6}};
  AutoplayDriver driver;
  TouchSteering steering{f.scene.System<engine::UISystem>()};
  int lowestPieces = 1000;
  float widest = 0;  // the furthest the steering went from the middle
};

TEST_F(AutoplayDriverTest, SteersAroundAWallByDraggingTheTouchArea) {
  Place<Obstacle>({-0.8f, 1, 60}, {3.6f, 2, 0.5f});
  const int pieces = Pieces();
  RunPast(70);
  EXPECT_EQ(lowestPieces, pieces);
  EXPECT_GT(widest, 0.5f);
  EXPECT_TRUE(LevelManager::Default()->Playing());
}

// The wall stands still long enough to be taken for a fixture, then jumps across the line chosen past it.
TEST_F(AutoplayDriverTest, DodgesAWallThatJumpsAcrossItsLineAfterStandingStill) {
  engine::GameObject& wall = Place<Obstacle>({-1.2f, 1, 60}, {2.6f, 2, 0.5f});
  const int pieces = Pieces();
  RunPast(70, [&](float z) {
    if (z > 40) wall.transform().SetPosition({1.2f, 1, 60});
  });
  EXPECT_EQ(lowestPieces, pieces);
  EXPECT_EQ(wall.transform().Position().x, 1.2f);
}

TEST_F(AutoplayDriverTest, WeavesBetweenWallsOnAlternateSides) {
  for (int i = 0; i < 4; ++i) Place<Obstacle>({i % 2 ? 1.0f : -1.0f, 1, 40.0f + 18 * i}, {3, 2, 0.5f});
  const int pieces = Pieces();
  RunPast(110);
  EXPECT_EQ(lowestPieces, pieces);
}

TEST_F(AutoplayDriverTest, GoesForItemsOffTheMiddle) {
  for (int i = 0; i < 4; ++i) f.PlaceItem({-2.2f, 1.8f, 40.0f + 3 * i}, 1, Vec3(0.6f));
  const int money = MoneyManager::GetMoney();
  RunPast(60);
  EXPECT_EQ(MoneyManager::GetMoney() - money, 4);
}

TEST_F(AutoplayDriverTest, KeepsOutOfAGapWithAWayRound) {
  Place<Breakage>({-0.6f, 0, 50}, {4.4f, 1, 4});
  RunPast(60);
  EXPECT_TRUE(LevelManager::Default()->Playing());
  EXPECT_GT(f.Player().transform().Position().z, 60);
}

TEST_F(AutoplayDriverTest, TimesItsWayPastABarSpinningAcrossTheTrack) {
  engine::GameObject& bar = Place<Obstacle>({0, 1, 60}, {7, 1, 0.4f});
  auto* spin = bar.AddComponent<Wrenfold::BarrierTransitions::BarrierRotateTransition>();
  testing_support::SetFields(*spin, {{"_speed", 2}});
  const int pieces = Pieces();
  RunPast(70);
  EXPECT_EQ(lowestPieces, pieces);
}

// Blocks that slide to and fro over most of the track's width, one starting each way.
TEST_F(AutoplayDriverTest, PassesBlocksSlidingAcrossTheTrack) {
  for (float z : {55.0f, 85.0f}) {
    engine::GameObject& wall = Place<Obstacle>({z > 60 ? -2.2f : 0.6f, 1, z}, {1.6f, 2, 1});
    const std::string left = "left " + std::to_string(z), right = "right " + std::to_string(z);
    Marker(left, {-2.2f, 1, z});
    Marker(right, {0.6f, 1, z});
    testing_support::SetFields(*wall.AddComponent<Wrenfold::BarrierTransitions::BarrierMoveTransition>(),
                               {{"_leftPoint", "@" + left}, {"_rightPoint", "@" + right}}, &f.names);
  }
  const int pieces = Pieces();
  RunPast(95);
  EXPECT_EQ(lowestPieces, pieces);
}

// A door hinged at the left edge swings shut across most of the track and open again: the open lane on the
// right is safe whatever the door does.
TEST_F(AutoplayDriverTest, KeepsToTheLaneASwingingDoorNeverReaches) {
  engine::GameObject& hinge = Marker("hinge", {-3.5f, 0, 60});
  engine::GameObject* door = f.scene.CreateObject("door", &hinge.transform());
  door->transform().SetLocalPosition({2.5f, 1, 0});
  auto* box = door->AddComponent<engine::BoxCollider>();
  box->SetSize({5, 2, 0.4f});
  box->SetIsTrigger(true);
  door->AddComponent<Obstacle>();
  testing_support::SetFields(*hinge.AddComponent<Wrenfold::BarrierTransitions::BarrierSwingTransition>(),
                             {{"_angle", 90}, {"_durationTo", 0.8}, {"_durationFrom", 0.8}});
  const int pieces = Pieces();
  RunPast(70);
  EXPECT_EQ(lowestPieces, pieces);
}

}  // namespace
