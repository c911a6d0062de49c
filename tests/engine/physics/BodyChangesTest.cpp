#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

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

}  // namespace
}  // namespace engine
