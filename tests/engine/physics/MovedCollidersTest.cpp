// The step looks only at the colliders whose transforms said they moved. These scenes shuffle the
// colliders' places in the physics system's list (more than one word of flags, colliders leaving, two
// colliders on one object far apart in the list) and check that a moved runner still meets its gate.
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using physics_test::ContactLog;
using physics_test::Contacts;
using Lines = std::vector<std::string>;

constexpr float kStep = 0.02f;
constexpr int kFar = 100;  // enough colliders far away to need several words of flags

class MovedColliders : public testing::Test {
 protected:
  MovedColliders() { Contacts().clear(); }

  GameObject* Gate(const char* name, Vec3 at) {
    GameObject* gate = scene.CreateObject(name);
    gate->transform().SetPosition(at);
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    gate->AddComponent<ContactLog>();
    return gate;
  }

  void FarGates() {
    for (int i = 0; i < kFar; ++i) far.push_back(Gate("far", {0, 0, 50.0f + 3.0f * i}));
  }

  GameObject* Runner(Vec3 at) {
    GameObject* runner = scene.CreateObject("runner");
    runner->transform().SetPosition(at);
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    runner->AddComponent<SphereCollider>();
    return runner;
  }

  // Walks the runner from x = -3 to x = 3, a frame per tenth.
  void Run(GameObject* runner, float z = 0) {
    for (int i = 0; i <= 60; ++i) {
      runner->transform().SetPosition({-3 + i * 0.1f, 0, z});
      scene.Frame(kStep);
    }
  }

  Scene scene;
  std::vector<GameObject*> far;
};

struct Leaving {
  const char* name;
  int first;  // the far gates first to last are deactivated before the run
  int last;
};

class CollidersLeave : public MovedColliders, public testing::WithParamInterface<Leaving> {};

TEST_P(CollidersLeave, TheRunnerTakingAnotherPlaceStillMeetsTheGate) {
  Gate("gate", {0, 0, 0});
  FarGates();
  GameObject* runner = Runner({-3, 0, 0});
  scene.Frame(kStep);
  for (int i = GetParam().first; i <= GetParam().last; ++i) far[i]->SetActive(false);
  Run(runner);
  EXPECT_EQ(Contacts(), (Lines{"gate<-runner"}));
}

INSTANTIATE_TEST_SUITE_P(MovedColliders, CollidersLeave,
                         testing::Values(Leaving{"none", 0, -1}, Leaving{"oneInTheFirstWord", 0, 0},
                                         Leaving{"oneInTheLastWord", kFar - 1, kFar - 1},
                                         Leaving{"most", 0, kFar - 10}),
                         [](const testing::TestParamInfo<Leaving>& test) { return test.param.name; });

TEST_F(MovedColliders, BothCollidersOfAnObjectFollowItWhenTheirFlagsLieInDifferentWords) {
  GameObject* runner = Runner({-3, 0, 0});
  FarGates();
  auto* reach = runner->AddComponent<BoxCollider>();
  reach->SetCentre({0, 0, 5});
  Gate("near", {3.05f, 0, 0});
  Gate("aside", {3.05f, 0, 5});
  Run(runner);
  // In one step, in the order the colliders joined.
  EXPECT_EQ(Contacts(), (Lines{"near<-runner", "aside<-runner"}));
}

TEST_F(MovedColliders, AColliderStaysFollowedAfterItsNeighbourOnTheObjectLeaves) {
  GameObject* runner = Runner({-3, 0, 0});
  FarGates();
  auto* reach = runner->AddComponent<BoxCollider>();
  reach->SetCentre({0, 0, 5});
  Gate("aside", {3.05f, 0, 5});
  scene.Frame(kStep);
  runner->GetComponent<SphereCollider>()->SetEnabled(false);
  for (int i = 0; i < kFar; i += 2) far[i]->SetActive(false);
  Run(runner);
  EXPECT_EQ(Contacts(), (Lines{"aside<-runner"}));
}

}  // namespace
}  // namespace engine
