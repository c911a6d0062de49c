/*
 * Checks the UI state machine with four plain panels and recorded audio, and separately AddState,
 * which fills a table of states. StateScene writes down each panel's show and hide together with
 * the state the manager reports at that moment, so the tests can compare both the order of the
 * handlers and when the state changes. Start-up raises events of its own, so the tests of later
 * requests run two frames and clear the journal first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "game/ui/UIManager.h"

namespace {

using ui_fixture::UiScene;
using State = UIManager::State;

// The four screens and the state machine on the UI object, with a click sound.
struct StateScene : UiScene {
  explicit StateScene(const std::string& title) : UiScene(title) {
    start = AddPanel("start");
    play = AddPanel("play");
    lose = AddPanel("lose");
    win = AddPanel("win");
    engine::GameObject* holder = scene.CreateObject("ui");
    // The manager is added while its object is off, so that the four panels are linked before it
    // is switched on.
    holder->SetActive(false);
    click = app.app.GetResources().Add(
        std::make_unique<engine::AudioClip>("click", std::vector<int16_t>(2205), 22050, 1));
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(click);
    manager = holder->AddComponent<UIManager>();
    manager->PanelStart = start;
    manager->PanelPlay = play;
    manager->PanelLose = lose;
    manager->PanelWin = win;
    holder->SetActive(true);
    for (auto [panel, name] : {std::pair{start, "start"}, {play, "play"}, {lose, "lose"}, {win, "win"}}) {
      std::string label = name;
      panel->OnPanelShow() += engine::Action::Lambda([this, label] { Note("open " + label); });
      panel->OnPanelHide() += engine::Action::Lambda([this, label] { Note("close " + label); });
    }
  }
  void Note(const std::string& what) {
    // The number is the state during the event: 0 None, 1 Start, 2 Play, 3 Lose, 4 Win.
    journal.push_back(what + " in " + std::to_string(static_cast<int>(manager->CurState())));
  }

  Panel* start;
  Panel* play;
  Panel* lose;
  Panel* win;
  engine::AudioClip* click;
  UIManager* manager;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST(UIManagerTest, StartOpensTheStartScreenOnceAndHidesTheOthers) {
  StateScene s("uimanager-start");
  EXPECT_EQ(UIManager::Default(), s.manager);
  EXPECT_EQ(s.manager->CurState(), State::None);
  // 90 frames are 1.5 s, past the one-second checks. The start panel opens while the state is
  // still None, hence the 0 in its entry.
  s.Frames(90);
  EXPECT_EQ(s.manager->CurState(), State::Start);
  EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "open start in 0"), 1);
  EXPECT_EQ(s.start->CurState(), Panel::State::Opened);
  for (Panel* hidden : {s.play, s.lose, s.win}) {
    EXPECT_EQ(hidden->CurState(), Panel::State::Closed);
    EXPECT_FALSE(hidden->gameObject().ActiveSelf());
  }
}

TEST(UIManagerTest, LeaveHandlerRunsBeforeEnterHandlerAndBothSeeTheOldState) {
  StateScene s("uimanager-order");
  s.Frames(2);
  s.journal.clear();
  // Each request closes the old screen, opens the new one and only then stores the new state, so
  // Start to Play journals 1 twice.
  s.manager->SetCurState(State::Play);
  s.manager->SetCurState(State::Lose);
  s.manager->SetCurState(State::Start);
  s.manager->SetCurState(State::Play);
  s.manager->SetCurState(State::Win);
  s.manager->SetCurState(State::Lose);
  EXPECT_EQ(s.journal, (Journal{"close start in 1", "open play in 1", "close play in 2", "open lose in 2",
                                "close lose in 3", "open start in 3", "close start in 1", "open play in 1",
                                "close play in 2", "open win in 2", "close win in 4", "open lose in 4"}));
  EXPECT_EQ(s.manager->CurState(), State::Lose);
}

TEST(UIManagerTest, RequestsForTheCurrentOrAnUnknownStateAreIgnored) {
  StateScene s("uimanager-ignored");
  s.Frames(2);
  s.journal.clear();
  const size_t checks = s.processor->Items().size();
  // 1 is the current state and the others match no state; a refused request must leave events,
  // state and scheduled checks as they were.
  for (int value : {1, 5, -1, 100}) s.manager->SetCurState(static_cast<State>(value));
  EXPECT_TRUE(s.journal.empty());
  EXPECT_EQ(s.manager->CurState(), State::Start);
  EXPECT_EQ(s.processor->Items().size(), checks);
}

TEST(UIManagerTest, ClickPlaysTheClickSoundFromTheStart) {
  StateScene s("uimanager-click");
  s.Frames(1);
  s.manager->Click();
  s.Frames(1);
  // This comes one frame after the first click, whose clip lasts 2205 / 22050 = 0.1 s and is still
  // sounding: that voice must stop and a new one start.
  s.manager->Click();
  s.Frames(1);
  auto& heard = engine::AudioSystem::Of(s.scene).Recording()->Played();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].clip, "click");
  EXPECT_EQ(heard[1].kind, engine::VoiceKind::Main);
  EXPECT_GE(heard[0].stoppedAt, 0);
}

TEST(UIManagerTest, ClickWithoutASourceDoesNothing) {
  UiScene s("uimanager-silent");
  auto* manager = s.scene.CreateObject("ui")->AddComponent<UIManager>();
  manager->Click();
  s.Frames(1);
  EXPECT_EQ(engine::AudioSystem::Of(s.scene).Recording()->Played().size(), 0u);
}

TEST(UIManagerTest, HighlightDrawsAnElementAboveItsCanvas) {
  StateScene s("uimanager-highlight");
  engine::GameObject* element = &s.AddButton("element", &s.start->gameObject(), {0, 0})->gameObject();
  s.manager->SetHighlightUIElement(element, true);
  auto* canvas = element->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 1);
  // Taking the highlight off removes the canvas it added, rather than just resetting its order.
  s.manager->SetHighlightUIElement(element, false);
  EXPECT_EQ(element->GetComponent<engine::Canvas>(), nullptr);
}

TEST(UIManagerTest, ExitGameAsksTheApplicationToQuit) {
  StateScene s("uimanager-exit");
  EXPECT_FALSE(s.app.app.QuitRequested());
  s.manager->ExitGame();
  EXPECT_TRUE(s.app.app.QuitRequested());
}

TEST(StateTableTest, AddStateKeepsTheDefaultsAndRefusesADuplicateKey) {
  std::map<int, StateDefault> states;
  int entered = 0, leftTo = -1;
  Functions::AddState(
      states, 3, [&] { ++entered; }, [&](int to) { leftTo = to; });
  ASSERT_EQ(states.count(3), 1u);
  // No condition or per-frame handler was given: the default condition answers true for both
  // values tried, and Handle can still be called.
  EXPECT_TRUE(states[3].Condition(0));
  EXPECT_TRUE(states[3].Condition(42));
  states[3].OnStart();
  states[3].OnEnd(4);
  states[3].Handle();
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(leftTo, 4);
  EXPECT_THROW(Functions::AddState(
                   states, 3, [] {}, [](int) {}),
               std::invalid_argument);
  // The refused entry must not have replaced the first handlers: had its empty one got in, entered
  // would stay at 1.
  states[3].OnStart();
  EXPECT_EQ(entered, 2);
}

}  // namespace
