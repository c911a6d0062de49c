/*
 * Checks when the deferred-operation processor fires its items, and how its list holds up when
 * items fail, get added or get removed during a pass. The fixture places a processor and a target
 * in one scene; each frame is one pass, and the target notes the frame number of each call, so
 * expected values are pass numbers. Items are scheduled before the passes run. The parameterized
 * part at the end covers actions that remove items, themselves included, while the pass is
 * standing on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/core/ProcessorDeferredOperation.h"
#include "support/TestApp.h"

namespace {

// Separate lists for A and B let one test follow two items at once. Fail throws, standing for an
// action that breaks.
struct Target : engine::Component {
  ENGINE_COMPONENT(Target)
  std::vector<int64_t> fired;
  std::vector<int64_t> firedB;
  void A() { fired.push_back(engine::Time::FrameCount()); }
  void B() { firedB.push_back(engine::Time::FrameCount()); }
  void Fail() { throw std::runtime_error("broken"); }
};

struct DeferredTest : testing::Test {
  testing_support::TestApp app{"deferred"};
  // Members are initialized in declaration order, so the app, whose scene these objects are
  // created in, has to stay declared before them.
  ProcessorDeferredOperation* processor =
      app.scene().CreateObject("processor")->AddComponent<ProcessorDeferredOperation>();
  Target* target = app.scene().CreateObject("target")->AddComponent<Target>();
  // Frames up to a quarter of a second stay whole (one game frame each) with a physics step as long.
  DeferredTest() { engine::Time::SetFixedDeltaTime(0.25f); }
  // Frame n of the run is pass n of the processor.
  void Passes(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) app.scene().Frame(dt);
  }
};

TEST_F(DeferredTest, DefaultIsTheConstructedInstance) {
  EXPECT_EQ(ProcessorDeferredOperation::Default(), processor);
}

TEST_F(DeferredTest, RepeatingFrameItemFiresEveryNPlusOnePasses) {
  // The second argument says whether the item leaves after firing. An int third argument is a
  // period in passes: with 2, the item waits two passes and fires in the next, giving 3, 6 and 9.
  processor->Add(target->Callback(&Target::A), false, 2);
  Passes(9);
  EXPECT_EQ(target->fired, (std::vector<int64_t>{3, 6, 9}));
}

TEST_F(DeferredTest, OneShotTimeItemFiresOnceAndLeaves) {
  processor->Add(target->Callback(&Target::A), true, false, 1.0f);
  Passes(20, 0.25f);
  // 0.25 s counted in each of passes 1 to 4 reaches 1 s; pass 5 fires.
  EXPECT_EQ(target->fired, std::vector<int64_t>{5});
  EXPECT_TRUE(processor->Items().empty());
}

TEST_F(DeferredTest, ZeroPeriodFiresInTheFirstPassAndDefaultFrameItemInTheSecond) {
  processor->Add(target->Callback(&Target::A), true, false, 0.0f);
  // Without a period the item waits one pass, so it fires in pass 2, while a period of zero
  // seconds is due in pass 1.
  processor->Add(target->Callback(&Target::B), true);
  Passes(3);
  EXPECT_EQ(target->fired, std::vector<int64_t>{1});
  EXPECT_EQ(target->firedB, std::vector<int64_t>{2});
}

TEST_F(DeferredTest, TimeScaleZeroHoldsScaledItemsOnly) {
  engine::Time::SetTimeScale(0);
  processor->Add(target->Callback(&Target::A), true, false, 0.5f);
  // The third argument, true here, makes the item count unscaled time. At 0.1 s a pass, 0.5 s is
  // counted in passes 1 to 5 and pass 6 fires. The scaled item begins counting in pass 11, once
  // the scale is back to 1, and fires in pass 16.
  processor->Add(target->Callback(&Target::B), true, true, 0.5f);
  Passes(10);
  EXPECT_TRUE(target->fired.empty());
  EXPECT_EQ(target->firedB, std::vector<int64_t>{6});
  engine::Time::SetTimeScale(1);
  Passes(6);
  EXPECT_EQ(target->fired, std::vector<int64_t>{16});
}

// The failing item and the one whose component is destroyed are both repeating, so the empty list
// at the end shows they were dropped because of the failure, not because they had finished. The
// item between them still fires.
TEST_F(DeferredTest, FailingActionsLeaveWithoutStoppingThePass) {
  processor->Add(target->Callback(&Target::Fail), false, false, 0.0f);
  processor->Add(target->Callback(&Target::A), true, false, 0.0f);
  Target* doomed = app.scene().CreateObject("doomed")->AddComponent<Target>();
  processor->Add(doomed->Callback(&Target::B), false, false, 0.0f);
  engine::Destroy(&doomed->gameObject());
  Passes(1);
  EXPECT_EQ(target->fired, std::vector<int64_t>{1});
  EXPECT_TRUE(processor->Items().empty());
}

TEST_F(DeferredTest, SameDueItemsFireInOrderAndRemoveTakesTheFirstMatch) {
  processor->Add(target->Callback(&Target::A), false, false, 0.0f);
  processor->Add(target->Callback(&Target::B), false, false, 0.0f);
  processor->Add(target->Callback(&Target::A), false, 1);
  Passes(1);
  EXPECT_EQ(target->fired, std::vector<int64_t>{1});
  EXPECT_EQ(target->firedB, std::vector<int64_t>{1});
  // A newly made callback matches a scheduled one with the same target and method. The first
  // match, at index 0, goes; the later item for A, with its period of one pass, moves to index 1.
  processor->Remove(target->Callback(&Target::A));
  ASSERT_EQ(processor->Items().size(), 2u);
  EXPECT_EQ(processor->Items()[1].triggerPeriodFrames, 1);
  // Removing an action that was never scheduled leaves the list as it is.
  processor->Remove(target->Callback(&Target::Fail));
  EXPECT_EQ(processor->Items().size(), 2u);
}

// The new item lands behind the running one and is due at once. A pass that fixed its item count
// beforehand would not reach it until pass 2.
TEST_F(DeferredTest, ItemsAddedByAnActionAreSeenInTheSamePass) {
  struct Chainer : engine::Component {
    ENGINE_COMPONENT(Chainer)
    Target* target = nullptr;
    void Go() { ProcessorDeferredOperation::Default()->Add(target->Callback(&Target::A), true, false, 0.0f); }
  };
  auto* chainer = app.scene().CreateObject("chainer")->AddComponent<Chainer>();
  chainer->target = target;
  processor->Add(chainer->Callback(&Chainer::Go), true, false, 0.0f);
  Passes(1);
  EXPECT_EQ(target->fired, std::vector<int64_t>{1});
}

// Fires, then removes the items it names (itself included) and, when told to, fails.
struct Remover : engine::Component {
  ENGINE_COMPONENT(Remover)
  std::vector<engine::Action> victims;
  bool fails = false;
  std::vector<int64_t> fired;
  engine::Action Self() { return Callback(&Remover::Go); }
  void Go() {
    fired.push_back(engine::Time::FrameCount());
    for (const engine::Action& victim : victims) ProcessorDeferredOperation::Default()->Remove(victim);
    // Thrown after the removals, so the processor has to cope with a changed list and an exception
    // from the same call.
    if (fails) throw std::runtime_error("broken");
  }
};

struct RemovalCase {
  const char* name;
  // Fills the processor before the first pass. The order of the Add calls matters, as it decides
  // which item moves into a freed place.
  std::function<void(ProcessorDeferredOperation&, Remover&, Target&)> schedule;
  std::vector<int64_t> removerFired;
  std::vector<int64_t> targetFired;
};

struct DeferredRemovalTest : DeferredTest, testing::WithParamInterface<RemovalCase> {};

TEST_P(DeferredRemovalTest, ThePassFollowsTheItemItStandsOn) {
  auto* remover = app.scene().CreateObject("remover")->AddComponent<Remover>();
  GetParam().schedule(*processor, *remover, *target);
  Passes(4);
  EXPECT_EQ(remover->fired, GetParam().removerFired);
  EXPECT_EQ(target->fired, GetParam().targetFired);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, DeferredRemovalTest,
    testing::Values(RemovalCase{"OneShotRemovingItselfLeavesTheNextToFire",
                                [](ProcessorDeferredOperation& p, Remover& r, Target& target) {
                                  // Once the item has removed itself, the target's item takes its
                                  // place at index 0. Removing the finished one-shot by position
                                  // would then take the target's item instead.
                                  r.victims = {r.Self()};
                                  p.Add(r.Self(), true, false, 0.0f);
                                  p.Add(target.Callback(&Target::A), true, false, 0.0f);
                                },
                                {1},
                                {1}},
                    RemovalCase{"RepeatingItemRemovingItselfLeavesTheNextToFire",
                                [](ProcessorDeferredOperation& p, Remover& r, Target& target) {
                                  r.victims = {r.Self()};
                                  // A repeating item is not due to leave, so here the risk is the
                                  // step forward: moving on from index 0 would pass over the
                                  // target's item and delay it to pass 2.
                                  p.Add(r.Self(), false, false, 0.0f);
                                  p.Add(target.Callback(&Target::A), true, false, 0.0f);
                                },
                                {1},
                                {1}},
                    RemovalCase{"FailingItemRemovingItselfLeavesTheNextToFire",
                                [](ProcessorDeferredOperation& p, Remover& r, Target& target) {
                                  r.victims = {r.Self()};
                                  // Dropping a failed item after it has already removed itself
                                  // must not take its neighbour along.
                                  r.fails = true;
                                  p.Add(r.Self(), false, false, 0.0f);
                                  p.Add(target.Callback(&Target::A), true, false, 0.0f);
                                },
                                {1},
                                {1}},
                    RemovalCase{"OneShotRemovingAnEarlierItemFiresOnce",
                                [](ProcessorDeferredOperation& p, Remover& r, Target& target) {
                                  r.victims = {target.Callback(&Target::A)};
                                  // With a period of 3 this item would fire in pass 4, the last
                                  // one run, so the empty result shows that it was removed. Its
                                  // removal moves the remover from index 1 to 0 in the middle of
                                  // its own call, and the remover must still leave after firing
                                  // once.
                                  p.Add(target.Callback(&Target::A), true, 3);
                                  p.Add(r.Self(), true, false, 0.0f);
                                },
                                {1},
                                {}}),
    [](const testing::TestParamInfo<RemovalCase>& test) { return test.param.name; });

}  // namespace
