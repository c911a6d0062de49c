#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using physics_test::ContactLog;
using physics_test::Contacts;
using Lines = std::vector<std::string>;

constexpr float kStep = 0.02f;

// A still collider finds its body again only when a body came or went on its object or above it. Here
// another body comes and goes every frame elsewhere, and the arm above the still hand gets a body, loses it
// and gets it back: the hand, overlapping a static gate, meets it each time it has a body.
TEST(BodyChanges, AStillColliderTakesTheBodyThatComesAboveIt) {
  Contacts().clear();
  Scene scene;
  GameObject* gate = scene.CreateObject("gate");
  gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
  gate->AddComponent<ContactLog>();
  GameObject* arm = scene.CreateObject("arm");
  GameObject* hand = scene.CreateObject("hand", &arm->transform());
  hand->transform().SetLocalPosition({0.5f, 0, 0});
  hand->AddComponent<BoxCollider>();
  GameObject* elsewhere = scene.CreateObject("elsewhere");
  elsewhere->transform().SetPosition({30, 0, 0});
  Rigidbody* flicker = elsewhere->AddComponent<Rigidbody>();
  flicker->SetIsKinematic(true);
  Rigidbody* body = nullptr;
  const bool armHasBody[] = {false, false, true, true, false, false, true, true};
  for (const bool has : armHasBody) {
    flicker->SetEnabled(!flicker->Enabled());
    if (has && !body) {
      body = arm->AddComponent<Rigidbody>();
      body->SetIsKinematic(true);
    }
    if (body) body->SetEnabled(has);
    scene.Frame(kStep);
  }
  EXPECT_EQ(Contacts(), (Lines{"gate<-hand", "gate<-hand"}));
}

// A still hand overlapping a static gate is put, itself or through its arm, under an object with a body,
// while a body elsewhere comes or goes in the same frame or not, and after a few or many other objects
// changed parent: it meets the gate as a part of that body.
struct Reparenting {
  bool moveArm;
  bool flickerThen;
  int otherMoves;
};

class ReparentedCollider : public testing::TestWithParam<Reparenting> {};

TEST_P(ReparentedCollider, TakesTheBodyOfItsNewParent) {
  const Reparenting& c = GetParam();
  Contacts().clear();
  Scene scene;
  GameObject* gate = scene.CreateObject("gate");
  gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
  gate->AddComponent<ContactLog>();
  GameObject* holder = scene.CreateObject("holder");
  holder->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* arm = scene.CreateObject("arm");
  GameObject* hand = scene.CreateObject("hand", &arm->transform());
  hand->AddComponent<BoxCollider>();
  GameObject* elsewhere = scene.CreateObject("elsewhere");
  elsewhere->transform().SetPosition({30, 0, 0});
  Rigidbody* flicker = elsewhere->AddComponent<Rigidbody>();
  flicker->SetIsKinematic(true);
  GameObject* wanderer = scene.CreateObject("wanderer");
  scene.Frame(kStep);
  scene.Frame(kStep);
  for (int i = 0; i < c.otherMoves; ++i)
    wanderer->transform().SetParent(i % 2 ? nullptr : &elsewhere->transform());
  (c.moveArm ? arm : hand)->transform().SetParent(&holder->transform());
  if (c.flickerThen) flicker->SetEnabled(false);
  scene.Frame(kStep);
  flicker->SetEnabled(false);
  scene.Frame(kStep);
  EXPECT_EQ(Contacts(), (Lines{"gate<-hand"}));
}

const Reparenting kReparentings[] = {
    {false, true, 0}, {true, true, 0},   {true, true, 3},   {true, true, 40},
    {true, false, 0}, {false, false, 3}, {true, false, 40},
};
INSTANTIATE_TEST_SUITE_P(Moves, ReparentedCollider, testing::ValuesIn(kReparentings), [](const auto& c) {
  const Reparenting& r = c.param;
  return std::string(r.moveArm ? "ArmMoved" : "ArmStill") + (r.flickerThen ? "_Flickered" : "") +
         "_OtherMoves" + std::to_string(r.otherMoves);
});

}  // namespace
}  // namespace engine
