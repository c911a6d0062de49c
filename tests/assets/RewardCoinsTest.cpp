#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/FirstMinute.h"
#include "autoplay/AutoPilot.h"
#include "engine/ui/UIText.h"
#include "game/core/MoneyManager.h"
#include "game/track/Finish.h"
#include "game/ui/RewardCoins.h"

namespace {

using first_minute::Folder;
using first_minute::Session;
using State = UIManager::State;

// Holds the pilot's tap on the win screen, so that the screen stays open.
struct StayOnWin : AutoPilot::Listener {
  bool BeforeTap(UIManager::State state) override { return state != UIManager::State::Win; }
};

// The autopilot plays the first level to its win screen; the coins fly into the counter while it counts up to
// the money, which grows by the reward shown, no more.
TEST(RewardCoins, FlyIntoTheCounterAsItCountsUpToTheMoneyCreditedOnce) {
  const Folder folder("reward-coins");
  Session s(folder.path);
  StayOnWin hold;
  AutoPilot pilot(s.ui());
  pilot.SetListener(&hold);
  int moneyAtFinish = -1;
  for (int frame = 0; frame < 60 * 90 && UIManager::Default()->CurState() != State::Win; ++frame) {
    pilot.BeforeFrame(1.0f / 60);
    moneyAtFinish = MoneyManager::GetMoney();
    s.Seconds(1.0f / 60);
    pilot.AfterFrame();
  }
  ASSERT_EQ(UIManager::Default()->CurState(), State::Win) << pilot.Problem();
  ASSERT_GT(Finish::Default()->FinishPieceCount(), 0);
  const RewardCoins* coins = s.Get<RewardCoins>("Screens/ScreenWin/Content/RewardCoins");
  ASSERT_TRUE(coins);
  int mostInTheAir = 0;
  for (int frame = 0; frame < 90; ++frame) {
    s.Seconds(1.0f / 60);
    mostInTheAir = std::max(mostInTheAir, coins->Flying());
  }
  const int reward = Finish::Default()->FinishPieceCount();
  EXPECT_GT(mostInTheAir, 1);
  EXPECT_EQ(coins->Flying(), 0);
  EXPECT_EQ(coins->Landed(), std::min(reward, 10));
  EXPECT_EQ(MoneyManager::GetMoney(), moneyAtFinish + reward);
  EXPECT_EQ(s.Get<engine::UIText>("Hud/MoneyCounter/Amount")->Text(), std::to_string(moneyAtFinish + reward));
  EXPECT_EQ(s.Get<engine::UIText>("Screens/ScreenWin/Content/RewardBadge/RewardText")->Text(),
            "YOU REWARD: " + std::to_string(reward));
  s.Seconds(2);
  EXPECT_EQ(MoneyManager::GetMoney(), moneyAtFinish + reward);
}

}  // namespace
