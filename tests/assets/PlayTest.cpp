#include <gtest/gtest.h>

#include "assets/ShippedGame.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyManager.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"
#include "support/CaseNames.h"

namespace {

using testing_support::FindPath;
using testing_support::ShippedGame;
using State = UIManager::State;

// Taps an object of the start screen at the middle of its rectangle, as a finger would.
void TapOnStartScreen(ShippedGame& game, std::string_view path) {
  engine::Transform* target = FindPath(UIManager::Default()->PanelStart->transform(), path);
  ASSERT_TRUE(target) << path;
  const engine::Vec2 at = target->gameObject().GetComponent<engine::UIRect>()->ScreenRectangle().Center();
  game.scene().System<engine::UISystem>().Tap(at.x, at.y);
}

TEST(ShippedPlay, OpensOnTheStartScreenWithTheFirstLevelNumberOnTop) {
  ShippedGame game("play-start");
  engine::LogCapture log;
  ASSERT_TRUE(game.LoadMainScene());
  game.Seconds(1);
  EXPECT_EQ(UIManager::Default()->CurState(), State::Start);
  engine::Transform* text =
      FindPath(UIManager::Default()->PanelStart->transform(), "Content/LevelPill/LevelText");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->gameObject().GetComponent<engine::UIText>()->Text(), "LEVEL 1");
  EXPECT_FALSE(LevelManager::Default()->Playing());
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

class EveryLevel : public testing::TestWithParam<int> {};

// Each level is built, started from the START button and run for a few seconds: the player runs along
// the track, picks up the first items on the centre line, and nothing logs an error.
TEST_P(EveryLevel, StartsFromItsButtonAndRunsWithoutAnError) {
  ShippedGame game("play-level-" + std::to_string(GetParam()));
  engine::LogCapture log;
  ASSERT_TRUE(game.LoadMainScene());
  LevelManager::Default()->SelectLevel(GetParam(), false);
  game.Seconds(1);
  ASSERT_EQ(UIManager::Default()->CurState(), State::Start);
  TapOnStartScreen(game, "Content/StartButton");
  game.Seconds(3);
  EXPECT_EQ(UIManager::Default()->CurState(), State::Play);
  EXPECT_TRUE(LevelManager::Default()->Playing());
  const auto* follower = game.scene().FindObjectOfType<engine::SplineFollower>();
  ASSERT_TRUE(follower);
  EXPECT_GT(follower->Distance(), 20);
  EXPECT_GT(MoneyManager::GetMoney(), 0);
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(ShippedPlay, EveryLevel, testing::Range(0, 20),
                         [](const auto& c) { return testing_support::Name("Level", c.param + 1); });

}  // namespace
