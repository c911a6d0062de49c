// The arrow keys steer the real game as a finger's drag does: the game is loaded from its assets, its start
// button tapped, and a held key moves the player sideways.
#include "app/common/KeySteering.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/common/GameLoader.h"
#include "autoplay/Finger.h"
#include "autoplay/ScreenButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"
#include "support/ShippedAssets.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

// SetUp plays the game from loading into a run, so each test begins with a player already moving.
// The scene is stepped directly through the frame loop, without a game host, and the keys are fed
// by hand before each frame.
class KeySteeringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_.SetScreenSize(540, 960);
    const engine::LoadResult loaded = loader_.LoadMainScene();
    ASSERT_TRUE(loaded.Ok()) << loaded.errors.front();
    ASSERT_TRUE(RunUntil(UIManager::State::Start, 120));
    // Reaching the Start state is not enough: another second passes before the button's place is
    // read, giving the screen time to settle.
    Frames(60);
    const UIManager* manager = UIManager::Default();
    const std::optional<engine::Vec2> start = ButtonPoint(ui_, manager->PanelStart->gameObject());
    ASSERT_TRUE(start);
    Finger finger(ui_, 5);
    finger.Press(*start);
    // Two frames pass between press and lift, so the game sees the finger held before it goes.
    Frames(2);
    finger.Lift();
    ASSERT_TRUE(RunUntil(UIManager::State::Play, 60));
  }

  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(save_, ignored);
  }

  // Steering comes before the scene's step, so a key acts in the frame it is held. Direction 1 is
  // right and -1 left; the default 0 means no key, so a plain Frames call also lets go of the one
  // held before.
  void Frames(int count, int direction = 0) {
    for (int i = 0; i < count; ++i) {
      keys_.Steer(direction, kFrame);
      engine::FrameLoop::Run(app_.GetScene(), kFrame);
    }
  }

  bool RunUntil(UIManager::State state, int frames) {
    for (int i = 0; i < frames; ++i) {
      // There may be no UI manager yet, so it is checked before its state is read.
      if (UIManager::Default() && UIManager::Default()->CurState() == state) return true;
      Frames(1);
    }
    return false;
  }

  // The player's offset from the middle of the track, right positive.
  static float Sideways() {
    const PlayerBase* player = PlayerBase::Default();
    const PlayerMovement* movement = player->Movement();
    // Projecting onto the track's right direction drops the distance run forward: with a direction
    // of length 1, a player 2 units left of the middle gives -2.
    return glm::dot(player->transform().Position() - movement->SplinePosition(),
                    movement->SplineRightDirection());
  }

  // The process id keeps test processes running side by side out of each other's save folder.
  fs::path save_ = fs::temp_directory_path() / ("headstart-keys-" + std::to_string(::getpid()));
  engine::Application app_{{.saveFolder = save_}};
  engine::UISystem& ui_ = app_.GetScene().System<engine::UISystem>();
  GameLoader loader_{app_, testing_support::ShippedAssets()};
  KeySteering keys_{ui_};
};

TEST_F(KeySteeringTest, HoldingRightThenLeftSteersThePlayerBothWays) {
  Frames(10);
  const float middle = Sideways();
  Frames(40, 1);
  Frames(10);
  const float right = Sideways();
  EXPECT_GT(right, middle + 0.5f);
  // The left key is held twice as long as the right one was, 80 frames against 40, leaving room to
  // cross back well past the one unit asked for.
  Frames(80, -1);
  Frames(10);
  EXPECT_LT(Sideways(), right - 1.0f);
}

TEST_F(KeySteeringTest, LettingGoLeavesThePlayerWhereItWas) {
  Frames(30, 1);
  Frames(20);
  // The reading waits 20 frames after letting go, so what is left of the steering's movement is
  // not taken for drift.
  const float steered = Sideways();
  Frames(30);
  EXPECT_NEAR(Sideways(), steered, 0.1f);
}

}  // namespace
