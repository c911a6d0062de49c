/*
 * Checks when a trigger volume accepts a passing body and tells its listeners. Bodies are swept
 * through it, or the running player meets it, and the raises of onTriggered are counted. Once it
 * has fired it reports itself inactive and stays silent. Waiting barriers listen to the same
 * event, so one activator can launch several, and a destroyed barrier must leave the list.
 */
#include <gtest/gtest.h>

#include "BarrierScene.h"

namespace {

using engine::Vec3;
using track_fixture::AddLooseBox;
using track_fixture::BarrierScene;
using track_fixture::Sweep;
namespace bt = Wrenfold::BarrierTransitions;

struct PassCase {
  const char* what;
  const char* tag;
  bool bodyAbove;  // the collider rides on a tagged body on its parent
  int fires;
};

class ActivatorPasses : public testing::TestWithParam<PassCase> {};

TEST_P(ActivatorPasses, FiresOnceForTheTaggedBody) {
  BarrierScene s("activator-tag");
  bt::BarrierActivator& activator = s.Activator({0, 0, 0});
  int raises = 0;
  activator.onTriggered += engine::Action::Lambda([&] { ++raises; });
  engine::GameObject* body = AddLooseBox(s.scene, nullptr, {0, 0, -5}, GetParam().tag);
  if (GetParam().bodyAbove) {  // the collider moves to an untagged child of the body
    // The body loses its own collider so that only the limb can touch the volume, and the tag has
    // to be found on the parent.
    body->DestroyComponent(body->GetComponent<engine::BoxCollider>());
    s.scene.CreateObject("limb", &body->transform())
        ->AddComponent<engine::BoxCollider>()
        ->SetSize(Vec3(0.5f));
  }
  // The second pass must add no raise for a tagged body, and must go as unnoticed as the first for
  // an untagged one.
  for (int pass = 0; pass < 2; ++pass) Sweep(*body, {0, 0, -5}, {0, 0, 5}, 20, [&] { s.Frames(1); });
  EXPECT_EQ(raises, GetParam().fires);
  // With no raises expected the activator must still be active: a body it refuses does not use it
  // up.
  EXPECT_EQ(activator.IsActive(), GetParam().fires == 0);
}

INSTANTIATE_TEST_SUITE_P(Colliders, ActivatorPasses,
                         testing::Values(PassCase{"tagged_body", "Player", false, 1},
                                         PassCase{"child_of_tagged_body", "Player", true, 1},
                                         PassCase{"untagged_body", "Untagged", false, 0}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(BarrierActivatorTest, ThePlayerRootFiresItWhateverItsTagAndOnlyOnce) {
  testing_support::PlayerFixture f("activator-player");
  // Guards the premise; with a tagged root the test would only repeat the tag cases above.
  ASSERT_FALSE(f.Player().gameObject().CompareTag("Player"));
  auto& activator = track_fixture::AddTrigger<bt::BarrierActivator>(f, "activator", {0, 1, 10}, {6, 3, 1});
  int raises = 0;
  activator.onTriggered += engine::Action::Lambda([&] { ++raises; });
  f.PressStart();
  while (f.Player().transform().Position().z < 12) f.Frame();
  EXPECT_EQ(raises, 1);
  // By now the player is past z = 12, so moving the volume to 20 puts it ahead for a fresh entry.
  activator.transform().SetPosition({0, 1, 20});  // met a second time
  while (f.Player().transform().Position().z < 22) f.Frame();
  EXPECT_EQ(raises, 1);
  EXPECT_FALSE(activator.IsActive());
}

TEST(BarrierActivatorTest, OneActivatorLaunchesEveryBarrierThatWaitsAndADestroyedOneWithdraws) {
  BarrierScene s("activator-many");
  bt::BarrierActivator& activator = s.Activator({0, 0, 0});
  const nlohmann::json waits = {{"_speed", 2}, {"_useActivator", true}, {"_activator", "@activator"}};
  auto& first = s.Barrier<bt::BarrierRotateTransition>({5, 0, 0}, waits);
  auto& second = s.Barrier<bt::BarrierRotateTransition>({-5, 0, 0}, waits);
  auto& gone = s.Barrier<bt::BarrierRotateTransition>({0, 5, 0}, waits);
  // The barriers need frames to start and subscribe before the listeners are counted.
  s.Frames(2);
  EXPECT_EQ(activator.onTriggered.Count(), 3);
  // Destroyed while still waiting: a listener left behind would be called on an object that is
  // gone.
  engine::Destroy(&gone.gameObject());
  s.Frames(1);
  EXPECT_EQ(activator.onTriggered.Count(), 2);
  // Its _speed is 2, yet the current speed stays 0 until the event arrives.
  EXPECT_FLOAT_EQ(first.CurentSpeed(), 0);
  engine::GameObject* player = AddLooseBox(s.scene, nullptr, {0, 0, -5}, "Player");
  Sweep(*player, {0, 0, -5}, {0, 0, 5}, 20, [&] { s.Frames(1); });
  EXPECT_FLOAT_EQ(first.CurentSpeed(), 2);
  EXPECT_FLOAT_EQ(second.CurentSpeed(), 2);
}

}  // namespace
