/*
 * Exercises handlers bound to components, the event that holds and calls them, and the seeded
 * random generator. Listener supplies the handlers: Callback pairs a component with one of its
 * methods, an Event stores such pairs and Raise calls them, and the counter in the Listener shows
 * who ran. The delegate and event tests build their objects in a TestApp scene, so a target can be
 * destroyed while its handler is still held. The random test works on one shared generator state,
 * so it seeds again before repeating a sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "support/AllocationCounter.h"
#include "support/TestApp.h"

namespace {

struct Listener : engine::Component {
  ENGINE_COMPONENT(Listener)
  int calls = 0;
  engine::Event* event = nullptr;
  void Hit() { ++calls; }
  void Throw() { throw std::runtime_error("broken"); }
  // Runs from inside Raise, so the removal changes the handlers while they are being called. The
  // delegate built here is a new one and finds the stored one by equality of target and method.
  // `event` must be set beforehand.
  void RemoveSelf() {
    ++calls;
    event->Remove(Callback(&Listener::RemoveSelf));
  }
};

TEST(DelegateTest, EqualForSameTargetAndMethod) {
  testing_support::TestApp app("delegates");
  auto* a = app.scene().CreateObject("a")->AddComponent<Listener>();
  auto* b = app.scene().CreateObject("b")->AddComponent<Listener>();
  EXPECT_EQ(a->Callback(&Listener::Hit), a->Callback(&Listener::Hit));
  EXPECT_NE(a->Callback(&Listener::Hit), b->Callback(&Listener::Hit));
  EXPECT_NE(a->Callback(&Listener::Hit), a->Callback(&Listener::RemoveSelf));
}

TEST(DelegateTest, InvokingADestroyedTargetFailsVisibly) {
  testing_support::TestApp app("dead");
  auto* a = app.scene().CreateObject("a")->AddComponent<Listener>();
  engine::Action action = a->Callback(&Listener::Hit);
  action();
  EXPECT_EQ(a->calls, 1);
  engine::Destroy(&a->gameObject());
  EXPECT_FALSE(action.TargetAlive());
  EXPECT_THROW(action(), engine::DeadTargetError);
}

TEST(EventTest, SafeWhenEmptyChangedWhileRaisedAndDropsDeadHandlers) {
  testing_support::TestApp app("events");
  engine::Event event;
  event.Raise();
  auto* a = app.scene().CreateObject("a")->AddComponent<Listener>();
  auto* b = app.scene().CreateObject("b")->AddComponent<Listener>();
  auto* c = app.scene().CreateObject("c")->AddComponent<Listener>();
  b->event = &event;
  event += a->Callback(&Listener::Hit);
  event += b->Callback(&Listener::RemoveSelf);
  event += c->Callback(&Listener::Hit);
  // The first raise calls all three, and c must not be skipped when b leaves just before it. The
  // second calls only a and c, giving 2, 1 and 2.
  event.Raise();
  event.Raise();
  EXPECT_EQ(a->calls, 2);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(c->calls, 2);
  engine::Destroy(&c->gameObject());
  event.Raise();
  EXPECT_EQ(a->calls, 3);
  EXPECT_EQ(event.Count(), 1);
  event -= a->Callback(&Listener::Hit);
  event -= a->Callback(&Listener::Hit);  // not there any more: nothing happens
  event.Raise();
  EXPECT_EQ(a->calls, 3);
}

TEST(EventTest, AHandlerThatThrowsLeavesRemovalsClearedAfterwards) {
  if (!testing_support::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted under ASan";
  testing_support::TestApp app("events-throw");
  engine::Event event;
  auto* a = app.scene().CreateObject("a")->AddComponent<Listener>();
  event += a->Callback(&Listener::Throw);
  EXPECT_THROW(event.Raise(), std::runtime_error);
  event -= a->Callback(&Listener::Throw);
  // A round of adding and removing before the counter starts, on an event whose last Raise ended
  // in an exception.
  event += a->Callback(&Listener::Hit);
  event -= a->Callback(&Listener::Hit);
  {
    // Cleared handlers leave their room to the next ones: adding and removing allocates nothing.
    testing_support::AllocationCounter counter;
    for (int i = 0; i < 1000; ++i) {
      event += a->Callback(&Listener::Hit);
      event -= a->Callback(&Listener::Hit);
    }
    EXPECT_EQ(counter.Allocations(), 0);
  }
  event += a->Callback(&Listener::Hit);
  event.Raise();
  EXPECT_EQ(a->calls, 1);
}

TEST(RandomTest, SeededRangesAreRepeatableAndInBounds) {
  engine::Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(engine::Random::Range(0, 5));
  engine::Random::Seed(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(engine::Random::Range(0, 5), first[i]);
  std::vector<int> seen(5);
  for (int v : first) {
    ASSERT_GE(v, 0);
    // Stops the test before a value outside the range could index past the end of `seen`.
    ASSERT_LT(v, 5);
    ++seen[v];
  }
  // 100 draws over 5 values average 20 each, so the bound is loose, and the fixed seed keeps the
  // counts from varying between runs.
  for (int count : seen) EXPECT_GT(count, 5);
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  for (int i = 0; i < 100; ++i) {
    float f = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
}

}  // namespace
