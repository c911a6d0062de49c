/*
 * Plays whole rounds by tapping the screens' buttons: start, play, then lose and restart, or win
 * and next. ScreenFlow puts a finish on the level template and dresses the fixture's panels, and
 * the tests then read screen texts, UI state, stored level count, money, analytics events and the
 * number of levels built. The stored count starts at 0, one below the number on the screens and in
 * the reports. Frames must pass between steps, because texts and rewards follow with a delay and
 * closed screens go inactive about a second later.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/services/AnalyticsService.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "game/core/MoneyManager.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPlay.h"
#include "game/ui/PanelStart.h"
#include "game/ui/PanelWin.h"
#include "support/PlayerFixture.h"

namespace {

using engine::ProgressionStatus;
using State = UIManager::State;
using testing_support::SetFields;

// Counts the levels built: one more each time the level template is cloned.
struct BuildCounter : engine::Component {
  ENGINE_COMPONENT(BuildCounter)
  static inline int builds = 0;
  void OnCreate() override { ++builds; }
};

// An analytics event cut to status and level name, comparable and printable so that whole lists
// can be checked in one expectation.
struct Report {
  ProgressionStatus status;
  std::string name;
  friend bool operator==(const Report&, const Report&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << engine::AnalyticsService::StatusName(r.status) << " " << r.name;
  }
};
using Reports = std::vector<Report>;

// Corners of 100 x 100 buttons. The two areas do not overlap, so a stray tap on one screen's
// button cannot press the other's: x runs from 100 to 200 against 220 to 320.
constexpr engine::Vec2 kStartButton{100, 700};
constexpr engine::Vec2 kScreenButton{220, 400};

// The player fixture's level, three times in the list and with a finish whose board (if any) has the given
// factor, and its four bare panels dressed as the game's screens: a start screen that leaves the level in
// view with its button low on the screen, full-screen lose and win screens with their button in the middle.
struct ScreenFlow {
  explicit ScreenFlow(const std::string& name, float factor = 0, int startParts = 5)
      : f(name, {.startParts = startParts}) {
    engine::AnalyticsService::Default().Initialise();
    // A static count outlives each test, so it starts over here. The RestartLevel below brings it
    // to 1, and a restart from the lose screen to 2.
    BuildCounter::builds = 0;
    // The finish, its board and the counter go on the template before RestartLevel, as only levels
    // cloned afterwards carry them.
    AddFinish(factor);
    f.levelTemplate->AddComponent<BuildCounter>();
    LevelManager& levels = *LevelManager::Default();
    levels.Levels.push_back({f.levelTemplate, nullptr});
    levels.Levels.push_back({f.levelTemplate, nullptr});
    levels.RestartLevel();
    UIManager& ui = *UIManager::Default();
    start = Dress<PanelStart>(*ui.PanelStart, false, kStartButton, "_startButton");
    Dress<PanelPlay>(*ui.PanelPlay, false, kStartButton, "");
    lose = Dress<PanelLose>(*ui.PanelLose, true, kScreenButton, "_restartButton");
    win = Dress<PanelWin>(*ui.PanelWin, true, kScreenButton, "_nextButton");
    start->OnStart += engine::Action::Lambda([this] { ++starts; });
    f.Frames(30);
  }

  void AddFinish(float factor) {
    engine::GameObject* finish = f.levelTemplate->CreateChild("finish");
    auto* line = finish->AddComponent<Finish>();
    if (factor <= 0) return;
    engine::GameObject* board = finish->CreateChild("board");
    SetFields(*board->AddComponent<Multiplier>(), {{"_multiplier", factor}});
    // Naming the board lets the text @board below resolve to this object.
    names.Add("board", board);
    SetFields(*line, {{"_currentMultiplier", "@board"}}, &names);
  }

  // Gives a bare panel its look, an animator, texts, a button and its screen component.
  template <class Screen>
  Screen* Dress(Panel& panel, bool cover, engine::Vec2 buttonAt, const std::string& buttonField) {
    engine::GameObject& object = panel.gameObject();
    const bool active = object.ActiveSelf();
    // Kept inactive until the screen component has its fields, which are set only after it is
    // added. The former state returns at the end, so a panel that was off is not shown by dressing
    // it.
    object.SetActive(false);
    object.AddComponent<engine::UIRect>()->Stretch();
    if (cover) object.AddComponent<engine::UIImage>();
    auto* animator = object.AddComponent<engine::PanelAnimator>();
    // A fade-out that goes on catching taps: only the panel itself keeps a closing screen from clicking.
    for (engine::PanelAnimState& state : animator->States()) state.blocksRaycasts = true;
    panel.animator = animator;
    nlohmann::json fields = nlohmann::json::object();
    // Children are named object name plus field name, the rule Text uses to find them. Both texts
    // are made for each panel, but they are linked only on screens with a button, and the reward
    // only on PanelWin.
    for (const char* text : {"_levelText", "_rewardText"}) {
      engine::GameObject* child = f.scene.CreateObject(object.Name() + text, &object.transform());
      child->AddComponent<engine::UIRect>();
      names.Add(child->Name(), child->AddComponent<engine::UIText>());
    }
    if (!buttonField.empty()) {
      engine::GameObject* button = f.scene.CreateObject(object.Name() + buttonField, &object.transform());
      button->AddComponent<engine::UIRect>()->Pin({0, 0}, {100, 100}, buttonAt);
      button->AddComponent<engine::UIImage>();
      names.Add(button->Name(), button->AddComponent<engine::UIButton>());
      fields[buttonField] = "@" + button->Name();
      fields["_levelText"] = "@" + object.Name() + "_levelText";
      if (std::is_same_v<Screen, PanelWin>) fields["_rewardText"] = "@" + object.Name() + "_rewardText";
    }
    if constexpr (std::is_same_v<Screen, PanelPlay>) {
      names.Add(object.Name(), &panel);
      fields["_panel"] = "@" + object.Name();
    }
    auto* screen = object.AddComponent<Screen>();
    SetFields(*screen, fields, &names);
    object.SetActive(active);
    return screen;
  }

  std::string Text(Panel* panel, const char* field) const {
    return panel->transform()
        .Find(panel->gameObject().Name() + field)
        ->GetComponent<engine::UIText>()
        ->Text();
  }
  std::string LevelText(Panel* panel) const { return Text(panel, "_levelText"); }
  // A finger down and up one frame apart on the 100 x 100 button whose corner is at `at`.
  void Tap(engine::Vec2 at) {
    auto& ui = f.scene.System<engine::UISystem>();
    ui.PointerDown(1, at.x + 50, at.y + 50);
    f.Frame();
    ui.PointerUp(1, at.x + 50, at.y + 50);
    f.Frame();
  }
  Reports Sent() const {
    Reports sent;
    for (const auto& event : engine::AnalyticsService::Default().Events())
      sent.push_back({event.status, event.name});
    return sent;
  }
  State Now() const { return UIManager::Default()->CurState(); }
  int StoredCount() { return f.app.app.GetStore().Get("CurrentLevelCount"); }
  // Plays the level to the win: the run starts and the finish declares the win.
  void Win() {
    // The tap starts the run and ten frames pass before the finish is told to end, so the player
    // need not run to the line.
    Tap(kStartButton);
    f.Frames(10);
    Finish::Default()->FinishingEnd();
  }
  void Lose() {
    Tap(kStartButton);
    f.Frames(10);
    PlayerBase::Default()->OnLose();
  }

  testing_support::PlayerFixture f;
  testing_support::Names names;
  PanelStart* start;
  PanelLose* lose;
  PanelWin* win;
  int starts = 0;
};

TEST(ScreenFlowTest, StartPlayLoseRestartRebuildsTheSameLevelAndReportsTheSameNumber) {
  ScreenFlow s("screens-lose");
  EXPECT_EQ(s.Now(), State::Start);
  EXPECT_EQ(s.LevelText(s.start->Panel()), "LEVEL 1");
  s.Tap(kStartButton);
  EXPECT_EQ(s.Sent(), (Reports{{ProgressionStatus::Start, "1"}}));
  EXPECT_TRUE(s.f.log.Contains("Start:1"));
  EXPECT_EQ(s.Now(), State::Play);
  EXPECT_TRUE(LevelManager::Default()->Playing());
  EXPECT_FLOAT_EQ(s.f.Follower().FollowSpeed(), 9);
  EXPECT_EQ(s.starts, 1);
  // 1.2 s goes past the one-second check that switches off the closed start screen.
  s.f.Seconds(1.2f);
  EXPECT_FALSE(s.start->gameObject().ActiveSelf());

  // A Ref turns false once its object is destroyed, which shows below that the restart replaced
  // the old player.
  engine::Ref<PlayerBase> lost = PlayerBase::Default();
  lost->OnLose();
  s.f.Frames(2);
  EXPECT_EQ(s.Now(), State::Lose);
  EXPECT_EQ(s.LevelText(s.lose->Panel()), "LEVEL 1 FAILED!");
  s.Tap(kScreenButton);
  EXPECT_EQ(s.Sent(), (Reports{{ProgressionStatus::Start, "1"}, {ProgressionStatus::Fail, "1"}}));
  EXPECT_TRUE(s.f.log.Contains("Fail:1"));
  EXPECT_FALSE(lost);
  ASSERT_NE(PlayerBase::Default(), nullptr);
  EXPECT_TRUE(s.f.Capsule().IsActiveAndEnabled());
  EXPECT_EQ(LevelManager::Default()->CurrentLevelIndex, 0);
  EXPECT_EQ(BuildCounter::builds, 2);
  EXPECT_EQ(s.StoredCount(), 0);
  EXPECT_EQ(s.Now(), State::Start);
  EXPECT_EQ(s.LevelText(s.start->Panel()), "LEVEL 1");

  s.f.Seconds(1.2f);
  s.Tap(kStartButton);
  EXPECT_EQ(s.Sent().back(), (Report{ProgressionStatus::Start, "1"}));
  EXPECT_EQ(s.Now(), State::Play);
}

TEST(ScreenFlowTest, WinShowsTheRewardCreditsItATenthOfASecondLaterAndNextGoesOn) {
  ScreenFlow s("screens-win", 1.5f, 5);
  s.f.Seconds(2);
  // The reward is worked out from the active pieces, so their number is settled before the win.
  ASSERT_EQ(s.f.Body().ActivePieces().size(), 5u);
  const int money = MoneyManager::GetMoney();
  s.Win();
  EXPECT_EQ(s.Now(), State::Win);
  EXPECT_EQ(s.LevelText(s.win->Panel()), "LEVEL 1 PASSED!");
  // 1.5 x 5 pieces, truncated.
  EXPECT_EQ(s.Text(s.win->Panel(), "_rewardText"), "YOU REWARD: 7");
  EXPECT_EQ(MoneyManager::GetMoney(), money);
  // The credit comes after the fifth frame and by the seventh; the two seconds that follow show
  // that it is paid once.
  s.f.Frames(5);
  EXPECT_EQ(MoneyManager::GetMoney(), money);
  s.f.Frames(2);
  EXPECT_EQ(MoneyManager::GetMoney(), money + 7);
  s.f.Seconds(2);
  EXPECT_EQ(MoneyManager::GetMoney(), money + 7);

  s.Tap(kScreenButton);
  EXPECT_EQ(s.Sent(), (Reports{{ProgressionStatus::Start, "1"}, {ProgressionStatus::Complete, "1"}}));
  EXPECT_TRUE(s.f.log.Contains("Complete:1"));
  EXPECT_EQ(s.StoredCount(), 1);
  EXPECT_EQ(LevelManager::Default()->CurrentLevelIndex, 1);
  EXPECT_EQ(s.Now(), State::Start);
  // Ten frames take the start screen past its delayed rewrite before the label is read.
  s.f.Frames(10);
  EXPECT_EQ(s.LevelText(s.start->Panel()), "LEVEL 2");
  s.f.Seconds(1.2f);
  s.Tap(kStartButton);
  EXPECT_EQ(s.Sent().back(), (Report{ProgressionStatus::Start, "2"}));
}

TEST(ScreenFlowTest, AFinishWithoutABoardRewardsNothing) {
  ScreenFlow s("screens-no-board", 0, 3);
  s.f.Seconds(2);
  const int money = MoneyManager::GetMoney();
  s.Win();
  s.f.Seconds(0.5f);
  EXPECT_EQ(s.Text(s.win->Panel(), "_rewardText"), "YOU REWARD: 0");
  EXPECT_EQ(MoneyManager::GetMoney(), money);
}

TEST(ScreenFlowTest, ScreensWriteTheirTextsAgainATenthOfASecondAfterOpening) {
  ScreenFlow s("screens-rewrite", 2, 2);
  UIManager& ui = *UIManager::Default();
  // Leaving Start first makes the later request a real change, since a request for the current
  // state is ignored.
  ui.SetCurState(State::Play);
  s.f.Seconds(1.2f);
  ui.SetCurState(State::Start);
  EXPECT_EQ(s.LevelText(s.start->Panel()), "LEVEL 1");
  // Only the store changes here. The label holds LEVEL 1 after four frames and reads 6 + 1 = 7
  // after seven, so the rewrite reads the count afresh.
  s.f.app.app.GetStore().Set("CurrentLevelCount", 6);
  s.f.Frames(4);
  EXPECT_EQ(s.LevelText(s.start->Panel()), "LEVEL 1");
  s.f.Frames(3);
  EXPECT_EQ(s.LevelText(s.start->Panel()), "LEVEL 7");

  ui.SetCurState(State::Play);
  ui.SetCurState(State::Win);
  EXPECT_EQ(s.LevelText(s.win->Panel()), "LEVEL 7 PASSED!");
  EXPECT_EQ(s.Text(s.win->Panel(), "_rewardText"), "YOU REWARD: 4");
  s.f.app.app.GetStore().Set("CurrentLevelCount", 8);
  // The rewrite must take the new factor and the credit must follow it: 2 x 2 pieces showed 4, 3 x
  // 2 gives 6, and the money ends at 6, not 4 or 10.
  SetFields(*Finish::Default()->CurrentMultiplier(), {{"_multiplier", 3}});
  s.f.Frames(7);
  EXPECT_EQ(s.LevelText(s.win->Panel()), "LEVEL 9 PASSED!");
  EXPECT_EQ(s.Text(s.win->Panel(), "_rewardText"), "YOU REWARD: 6");
  EXPECT_EQ(MoneyManager::GetMoney(), 6);
}

// A way to finish the round, with the report and stored count that one press of the end screen's
// button must leave.
struct DoubleTapCase {
  const char* name;
  std::function<void(ScreenFlow&)> end;
  ProgressionStatus status;
  int storedCount;
  friend void PrintTo(const DoubleTapCase& c, std::ostream* out) { *out << c.name; }
};

class DoubleTapWhileClosing : public testing::TestWithParam<DoubleTapCase> {};

TEST_P(DoubleTapWhileClosing, BuildsOneLevelOnly) {
  const DoubleTapCase& c = GetParam();
  ScreenFlow s(std::string("screens-double-") + c.name);
  GetParam().end(s);
  s.f.Seconds(1.2f);
  const int builds = BuildCounter::builds;
  // The first tap builds the level. The second lands while the screen is closing with its raycasts
  // still on, and the third after it has gone; neither may build another level or press anything
  // on the start screen.
  s.Tap(kScreenButton);
  s.Tap(kScreenButton);
  s.f.Seconds(1.2f);
  s.Tap(kScreenButton);
  EXPECT_EQ(BuildCounter::builds, builds + 1);
  EXPECT_EQ(s.StoredCount(), c.storedCount);
  EXPECT_EQ(s.Sent(), (Reports{{ProgressionStatus::Start, "1"}, {c.status, "1"}}));
  EXPECT_EQ(s.Now(), State::Start);
}

// Next moves the count from 0 to 1; Restart repeats the level, so it stays 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, DoubleTapWhileClosing,
    testing::Values(DoubleTapCase{"Next", [](ScreenFlow& s) { s.Win(); }, ProgressionStatus::Complete, 1},
                    DoubleTapCase{"Restart", [](ScreenFlow& s) { s.Lose(); }, ProgressionStatus::Fail, 0}),
    [](const auto& test) { return test.param.name; });

}  // namespace
