#include <gtest/gtest.h>

#include <algorithm>

#include "Screens.h"
#include "ShortLevel.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/MoneyManager.h"

namespace {

using engine::Vec3;
using play_fixture::kScreenButton;
using play_fixture::kStartButton;
using State = UIManager::State;

// The small player with the short level, rebuilt once so that the build holds it, and dressed screens.
struct Play {
  explicit Play(const std::string& name, int startParts)
      : f(name, {.startParts = startParts}), level(f), screens((RebuildLevel(), f)) {
    engine::AnalyticsService::Default().Initialise();
    f.Seconds(1.5f);  // start pieces seated, the start screen open
  }

  void RebuildLevel() { LevelManager::Default()->RestartLevel(); }

  void Tap(engine::Vec2 corner) {
    ui().PointerDown(1, corner.x + 50, corner.y + 50);
    f.Frame();
    ui().PointerUp(1, corner.x + 50, corner.y + 50);
    f.Frame();
  }
  // A finger drag across the steering area over a few frames, by a share of the screen width.
  void Drag(float shareOfWidth) {
    const float width = static_cast<float>(f.settings_.screenWidth), y = 500;
    ui().PointerDown(2, width / 2, y);
    f.Frame();
    for (int i = 1; i <= 4; ++i) {
      ui().PointerMove(2, width / 2 + width * shareOfWidth * static_cast<float>(i) / 4, y);
      f.Frame();
    }
    ui().PointerUp(2, width / 2 + width * shareOfWidth, y);
    f.Frame();
  }
  // Runs frames until `done` or `seconds` have passed; records the highest the runner rose and how far the
  // barrier slid.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      f.Frame();
      if (PlayerBase* player = PlayerBase::Default())
        highest = std::max(highest, player->transform().Position().y);
      if (engine::Transform* barrier = f.LevelRoot().Find("barrier"))
        barrierReach = std::max(barrierReach, barrier->Position().x);
    }
    return done();
  }
  State Now() const { return UIManager::Default()->CurState(); }
  const Panel& Screen(const engine::Ref<Panel>& panel) const { return *panel.Get(); }
  std::vector<std::string> Reports() const {
    std::vector<std::string> sent;
    for (const auto& event : engine::AnalyticsService::Default().Events())
      sent.push_back(std::string(engine::AnalyticsService::StatusName(event.status)) + " " + event.name);
    return sent;
  }
  engine::UISystem& ui() { return f.scene.System<engine::UISystem>(); }

  testing_support::PlayerFixture f;
  play_fixture::ShortLevel level;
  play_fixture::Screens screens;
  float highest = 0;
  float barrierReach = -100;
};

// Steered into the right lane: two items make eight pieces, the obstacles pass on the left, the plate throws
// the runner over the middle of the track, and the column of eight reaches the x2 board.
TEST(PlayThroughTest, FromTheStartButtonToTheWinScreenAndOn) {
  Play p("play-win", 2);
  ASSERT_EQ(p.Now(), State::Start);
  EXPECT_EQ(p.screens.LevelText(p.Screen(UIManager::Default()->PanelStart)), "LEVEL 1");
  const int money = MoneyManager::GetMoney();
  p.Tap(kStartButton);
  ASSERT_EQ(p.Now(), State::Play);
  p.Drag(0.4f);  // 0.4 x 1.5 of the steering range: 1.5 units to the right
  ASSERT_TRUE(p.RunUntil([&] { return p.Now() == State::Win; }, 20));
  EXPECT_EQ(p.f.Body().ActivePieces().size(), 8u);
  EXPECT_GT(MoneyManager::GetMoney(), money);  // the items paid
  EXPECT_GT(p.highest, 4);                     // the jump
  EXPECT_EQ(p.f.SoundCount("jump"), 1);
  EXPECT_EQ(p.f.SoundCount("damage"), 0);
  EXPECT_EQ(Finish::Default()->PieceCount(), 8);
  EXPECT_FLOAT_EQ(Finish::Default()->CurrentMultiplier()->MultiplierAmount(), 2);
  // Launched by the runner, the barrier slid from -4.5 to its right end (past it a little: out-back ease).
  EXPECT_GE(p.barrierReach, -2.5f);
  EXPECT_LT(p.barrierReach, -2);

  p.f.Seconds(0.5f);
  const Panel& win = p.Screen(UIManager::Default()->PanelWin);
  EXPECT_EQ(p.screens.LevelText(win), "LEVEL 1 PASSED!");
  EXPECT_EQ(p.screens.Text(win, "_rewardText"), "YOU REWARD: 16");
  const int afterRun = MoneyManager::GetMoney();
  p.f.Seconds(1.5f);
  p.Tap(kScreenButton);
  EXPECT_EQ(p.Now(), State::Start);
  EXPECT_EQ(p.Reports(), (std::vector<std::string>{"Start 1", "Complete 1"}));
  EXPECT_EQ(LevelManager::Default()->CurrentLevelCount(), 2);
  EXPECT_EQ(MoneyManager::GetMoney(), afterRun);
  p.f.Seconds(1);
  EXPECT_EQ(p.screens.LevelText(p.Screen(UIManager::Default()->PanelStart)), "LEVEL 2");
  EXPECT_EQ(Finish::Default()->PieceCount(), 0);  // a fresh level
}

// Steered into the left lane with two pieces: the obstacle knocks off both, the lose screen opens, and its
// button builds the same level again, which can then be won.
TEST(PlayThroughTest, FromTheStartButtonToTheLoseScreenAndARestart) {
  Play p("play-lose", 2);
  p.Tap(kStartButton);
  p.Drag(-0.4f);
  ASSERT_TRUE(p.RunUntil([&] { return p.Now() == State::Lose; }, 10));
  EXPECT_LT(PlayerBase::Default()->transform().Position().z, 34);
  EXPECT_EQ(p.f.Body().ActivePieces().size(), 0u);
  EXPECT_FLOAT_EQ(p.f.Follower().FollowSpeed(), 0);
  EXPECT_EQ(p.f.SoundCount("lose"), 1);
  p.f.Seconds(1.5f);
  EXPECT_EQ(p.screens.LevelText(p.Screen(UIManager::Default()->PanelLose)), "LEVEL 1 FAILED!");

  engine::Ref<PlayerBase> lost = PlayerBase::Default();
  p.Tap(kScreenButton);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(p.f.Capsule().IsActiveAndEnabled());  // a new runner
  EXPECT_EQ(p.Now(), State::Start);
  EXPECT_EQ(LevelManager::Default()->CurrentLevelCount(), 1);
  p.f.Seconds(1.5f);
  p.Tap(kStartButton);
  p.Drag(0.4f);
  ASSERT_TRUE(p.RunUntil([&] { return p.Now() == State::Win; }, 20));
  EXPECT_EQ(p.Reports(), (std::vector<std::string>{"Start 1", "Fail 1", "Start 1"}));
}

struct LeaveWinCase {
  const char* what;
  int framesAfterTheWin;  // before the finger goes down
  bool next;              // NEXT; else the level is built again from outside the screen
};

class LeaveTheWinScreen : public testing::TestWithParam<LeaveWinCase> {};

// The win screen shows the reward earned from its first frame, and the money store gets exactly that once,
// however soon the screen is left: NEXT before the credit's tenth of a second, or a rebuild.
TEST_P(LeaveTheWinScreen, CreditsTheRewardShownOnce) {
  const LeaveWinCase& c = GetParam();
  Play p(std::string("play-leave-win-") + c.what, 2);
  p.Tap(kStartButton);
  p.Drag(0.4f);
  ASSERT_TRUE(p.RunUntil([&] { return p.Now() == State::Win; }, 20));
  const Panel& win = p.Screen(UIManager::Default()->PanelWin);
  EXPECT_EQ(p.screens.Text(win, "_rewardText"), "YOU REWARD: 16");  // 8 pieces at the x2 board
  const int beforeCredit = MoneyManager::GetMoney();
  p.f.Frames(c.framesAfterTheWin);
  if (c.next) {
    p.Tap(kScreenButton);
    ASSERT_EQ(LevelManager::Default()->CurrentLevelCount(), 2);
  } else {
    LevelManager::Default()->RestartLevel();
  }
  p.f.Seconds(2);
  EXPECT_EQ(MoneyManager::GetMoney(), beforeCredit + 16);
  EXPECT_EQ(Finish::Default()->PieceCount(), 0);  // a fresh level
}

INSTANTIATE_TEST_SUITE_P(Taps, LeaveTheWinScreen,
                         testing::Values(LeaveWinCase{"NextAtOnce", 0, true},
                                         LeaveWinCase{"NextAfter3Frames", 3, true},
                                         LeaveWinCase{"NextAfter30Frames", 30, true},
                                         LeaveWinCase{"RebuildAtOnce", 0, false}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
