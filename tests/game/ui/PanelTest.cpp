/*
 * Drives a panel through opening, closing, start-up, ordering, blocking and taps, and checks what
 * each leaves behind. A change of state raises a show or hide event, switches the animation and
 * schedules a check for one second later. That check acts on the state it then finds, so one left
 * by an opening can switch off a panel closed since. The table cases look at the panel before any
 * frame runs, while the other tests step the scene by hand to bring on start-up, the checks and
 * delayed openings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiScene.h"
#include "engine/ui/UIGroup.h"

namespace {

using ui_fixture::PanelEvents;
using ui_fixture::UiScene;
using State = Panel::State;

// One sequence of calls on a fresh panel and what it must leave. In each row checks equals shows
// plus hides, since a call that changes nothing schedules nothing: open, open gives 1 + 0 = 1, and
// open, close gives 1 + 1 = 2.
struct FadeCase {
  const char* name;
  std::function<void(Panel&)> act;
  State state;
  int shows;
  int hides;
  size_t checks;  // deferred checks scheduled
  const char* animation;
  friend void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }
};

class PanelFadeTable : public testing::TestWithParam<FadeCase> {};

// Everything happens before the first frame, so start-up has not run and no check has fired yet.
TEST_P(PanelFadeTable, ChangesStateOnlyWhenItWouldChange) {
  const FadeCase& c = GetParam();
  UiScene s(std::string("panel-fade-") + c.name);
  Panel* panel = s.AddPanel("panel");
  PanelEvents events(panel);
  c.act(*panel);
  EXPECT_EQ(panel->CurState(), c.state);
  EXPECT_EQ(events.shows, c.shows);
  EXPECT_EQ(events.hides, c.hides);
  EXPECT_EQ(s.processor->Items().size(), c.checks);
  EXPECT_EQ(panel->animator->CurrentState(), c.animation);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelFadeTable,
                         testing::Values(FadeCase{"NoneOpens", [](Panel& p) { p.OpenPanel(); }, State::Opened,
                                                  1, 0, 1, "Panel In"},
                                         FadeCase{"NoneCloses", [](Panel& p) { p.ClosePanel(); },
                                                  State::Closed, 0, 1, 1, "Panel Out"},
                                         FadeCase{"OpenedIgnoresOpen",
                                                  [](Panel& p) {
                                                    p.OpenPanel();
                                                    p.OpenPanel();
                                                  },
                                                  State::Opened, 1, 0, 1, "Panel In"},
                                         FadeCase{"OpenedCloses",
                                                  [](Panel& p) {
                                                    p.OpenPanel();
                                                    p.ClosePanel();
                                                  },
                                                  State::Closed, 1, 1, 2, "Panel Out"},
                                         FadeCase{"ClosedIgnoresClose",
                                                  [](Panel& p) {
                                                    p.ClosePanel();
                                                    p.ClosePanel();
                                                  },
                                                  State::Closed, 0, 1, 1, "Panel Out"},
                                         FadeCase{"ClosedOpens",
                                                  [](Panel& p) {
                                                    p.ClosePanel();
                                                    p.TogglePanel(true);
                                                  },
                                                  State::Opened, 1, 1, 2, "Panel In"},
                                         FadeCase{"ToggleOffFadesOut",
                                                  [](Panel& p) {
                                                    p.TogglePanel(true);
                                                    p.TogglePanel(false);
                                                    p.TogglePanel(false);
                                                  },
                                                  State::Closed, 1, 1, 2, "Panel Out"},
                                         FadeCase{"ListsOpenAndClose",
                                                  [](Panel& p) {
                                                    Panel::PanelList group{{&p}};
                                                    group.OpenPanels();
                                                    group.ClosePanels();
                                                    group.ClosePanels();
                                                  },
                                                  State::Closed, 1, 1, 2, "Panel Out"}),
                         [](const auto& test) { return test.param.name; });

// Frames of a quarter second count the deferred check's second exactly: it fires in the fifth frame.
constexpr float kQuarter = 0.25f;

TEST(PanelDeferredCheck, ClosedPanelGoesInactiveOneSecondAfterTheClose) {
  UiScene s("panel-check-close");
  Panel* panel = s.AddPanel("panel");
  panel->OpenPanel();
  // Two seconds let the opening's own check run out, so only the close's check can switch the
  // panel off below.
  s.Frames(8, kQuarter);
  panel->ClosePanel();
  s.Frames(4, kQuarter);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  s.Frames(1, kQuarter);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  EXPECT_TRUE(s.processor->Items().empty());
}

// The opening's check is due in frame 5 and the close's, scheduled after frame 2, in frame 7. The
// first already finds the panel closed and switches it off, three frames after the close; the
// later one then has nothing left to change.
TEST(PanelDeferredCheck, OpenedThenClosedSoonGoesInactiveWithTheOpeningsCheck) {
  UiScene s("panel-check-early");
  Panel* panel = s.AddPanel("panel");
  panel->OpenPanel();
  s.Frames(2, kQuarter);
  panel->ClosePanel();
  s.Frames(2, kQuarter);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  s.Frames(1, kQuarter);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  EXPECT_EQ(s.processor->Items().size(), 1u);
  s.Frames(2, kQuarter);
  EXPECT_TRUE(s.processor->Items().empty());
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

// Counts how often the panel's object is enabled: switching it off and on again would bring
// enables to 2.
struct EnableCounter : engine::Component {
  ENGINE_COMPONENT(EnableCounter)
  int enables = 0;
  void OnEnable() override { ++enables; }
};

TEST(PanelDeferredCheck, ReopenedWithinASecondStaysActiveWithoutASecondEnable) {
  UiScene s("panel-check-reopen");
  Panel* panel = s.AddPanel("panel");
  auto* counter = panel->gameObject().AddComponent<EnableCounter>();
  panel->OpenPanel();
  s.Frames(8, kQuarter);
  panel->ClosePanel();
  s.Frames(2, kQuarter);
  panel->OpenPanel();
  // Twelve frames outlast both pending checks. The close's falls due in the third of them and
  // finds the panel open again, so it must leave the object active.
  s.Frames(12, kQuarter);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  EXPECT_EQ(panel->CurState(), State::Opened);
  EXPECT_EQ(counter->enables, 1);
}

// Start-up takes place in the first frame. A panel not yet opened or closed is closed there and
// switched off at once, without the one-second wait of an ordinary close, and its position goes
// back to (0, 0).
TEST(PanelStartUp, HiddenPanelHidesOnceAndGoesInactiveAtOnce) {
  UiScene s("panel-startup-hide");
  Panel* panel = s.AddPanel("panel");
  PanelEvents events(panel);
  panel->GetComponent<engine::UIRect>()->SetAnchoredPosition({30, 40});
  s.Frames(1);
  EXPECT_EQ(panel->CurState(), State::Closed);
  EXPECT_EQ(events.hides, 1);
  EXPECT_EQ(events.shows, 0);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  EXPECT_EQ(panel->GetComponent<engine::UIRect>()->AnchoredPosition(), engine::Vec2(0, 0));
  s.Frames(120);
  EXPECT_EQ(events.hides, 1);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

// Start-up must not hide a panel that was opened before it, here even one whose object began
// inactive. It still moves the panel to (0, 0), unless saveInitialPosition is set, as on kept.
TEST(PanelStartUp, OpenedBeforeStartUpOnlyResetsThePosition) {
  UiScene s("panel-startup-opened");
  Panel* kept = s.AddPanel("kept");
  kept->saveInitialPosition = true;
  kept->GetComponent<engine::UIRect>()->SetAnchoredPosition({30, 40});
  Panel* reset = s.AddPanel("reset", false);
  reset->GetComponent<engine::UIRect>()->SetAnchoredPosition({30, 40});
  PanelEvents events(reset);
  reset->OpenPanel();
  kept->OpenPanel();
  s.Frames(1);
  EXPECT_EQ(reset->CurState(), State::Opened);
  EXPECT_TRUE(reset->gameObject().ActiveSelf());
  EXPECT_EQ(events.shows, 1);
  EXPECT_EQ(events.hides, 0);
  EXPECT_EQ(reset->GetComponent<engine::UIRect>()->AnchoredPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(kept->GetComponent<engine::UIRect>()->AnchoredPosition(), engine::Vec2(30, 40));
}

TEST(PanelStartUp, PanelShownAtStartOpensItself) {
  UiScene s("panel-startup-show");
  Panel* panel = s.AddPanel("panel");
  panel->hideOnStart = false;
  PanelEvents events(panel);
  s.Frames(120);
  EXPECT_EQ(panel->CurState(), State::Opened);
  EXPECT_EQ(events.shows, 1);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
}

// Opening moves a panel to the last place among its siblings, which draws in front and takes taps
// first. From first, second, plain the three openings give second, plain, first, then plain,
// first, second, then first, second, plain. UpperShaded looks only at open panels with fading set
// and returns the one opened last, so plain never counts.
TEST(PanelOrder, OpeningDrawsInFrontAndUpperShadedFollowsTheOpenShadingPanels) {
  UiScene s("panel-order");
  Panel* first = s.AddPanel("first");
  Panel* second = s.AddPanel("second");
  Panel* plain = s.AddPanel("plain");
  first->fading = second->fading = true;
  EXPECT_EQ(Panel::UpperShaded(), nullptr);
  first->OpenPanel();
  second->OpenPanel();
  plain->OpenPanel();
  EXPECT_EQ(Panel::UpperShaded(), second);
  // Already open, so this call must not bring first to the front: it keeps index 0 and plain keeps
  // 2.
  first->OpenPanel();
  EXPECT_EQ(plain->transform().SiblingIndex(), 2);
  EXPECT_EQ(first->transform().SiblingIndex(), 0);
  EXPECT_EQ(s.ui.HitTest(270, 480), &plain->gameObject());
  second->ClosePanel();
  EXPECT_EQ(Panel::UpperShaded(), first);
  second->OpenPanel();
  EXPECT_EQ(second->transform().SiblingIndex(), 2);
  EXPECT_EQ(Panel::UpperShaded(), second);
  first->ClosePanel();
  second->ClosePanel();
  EXPECT_EQ(Panel::UpperShaded(), nullptr);
}

TEST(PanelOrder, DestroyedPanelLeavesTheShownList) {
  UiScene s("panel-destroyed");
  Panel* panel = s.AddPanel("panel");
  panel->fading = true;
  panel->OpenPanel();
  // Destruction must take the panel out of the shared list at once, or UpperShaded would return a
  // dead object.
  engine::Destroy(&panel->gameObject());
  EXPECT_EQ(Panel::UpperShaded(), nullptr);
  // 80 frames are 1.33 s, enough for the opening's check to fall due and leave the queue although
  // its panel is gone.
  s.Frames(80);
  EXPECT_TRUE(s.processor->Items().empty());
}

TEST(PanelBlockers, OpeningWaitsForTheLastBlocker) {
  UiScene s("panel-blockers");
  Panel* panel = s.AddPanel("panel");
  Panel* other = s.AddPanel("other");
  other->hideOnStart = false;
  s.Frames(1);
  PanelEvents events(panel);
  int a = 0, b = 0;
  // Blockers are told apart by address and a repeat counts once, so a single release of a frees it
  // and leaves only b.
  panel->SetBlock(&a, true);
  panel->SetBlock(&a, true);
  panel->SetBlock(&b, true);
  // Start-up has left checks pending. The frames up to the comparison add up to well under a
  // second, so none of these runs out and an extra item would come from the blocked opening.
  const size_t checks = s.processor->Items().size();
  panel->OpenPanel();
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  EXPECT_EQ(panel->CurState(), State::Closed);
  s.Frames(3);
  panel->SetBlock(&a, false);
  s.Frames(3);
  EXPECT_EQ(events.shows, 0);
  EXPECT_EQ(panel->animator->CurrentState(), "Panel Out");
  EXPECT_EQ(panel->transform().SiblingIndex(), 0);
  EXPECT_EQ(s.processor->Items().size(), checks);
  panel->SetBlock(&b, false);
  panel->SetBlock(&b, false);
  EXPECT_EQ(panel->CurState(), State::Closed);
  // The last release does not open the panel itself; the waiting opening goes through in the next
  // frame.
  s.Frames(1);
  EXPECT_EQ(panel->CurState(), State::Opened);
  EXPECT_EQ(events.shows, 1);
  EXPECT_EQ(panel->animator->CurrentState(), "Panel In");
  EXPECT_EQ(panel->transform().SiblingIndex(), 1);
}

TEST(PanelClicks, ClosingPanelTakesNoTaps) {
  UiScene s("panel-clicks");
  Panel* panel = s.AddPanel("panel");
  panel->hideOnStart = false;
  engine::UIButton* button = s.AddButton("button", &panel->gameObject(), {100, 100});
  int clicks = 0;
  button->OnClick() += engine::Action::Lambda([&clicks] { ++clicks; });
  s.Frames(30);
  s.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  panel->ClosePanel();
  // The tap takes two frames, so the closing panel's object is still active here, and the click
  // must be refused even so.
  s.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  panel->OpenPanel();
  s.Frames(30);
  s.Tap({100, 100});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
