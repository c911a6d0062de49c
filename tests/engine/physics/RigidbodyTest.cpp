/*
 * Checks that a Rigidbody component keeps its object's transform and the physics in step, in both
 * directions, inside a running Scene. The fixture builds a static track and scaled loose pieces,
 * and each test pushes or moves a piece, advances the scene in fixed steps and reads the result
 * back from the components. Other cases cover force modes, cloning from a detached template and
 * kinematic bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

class DebrisScene : public testing::Test {
 protected:
  // A static track box whose top is at height 0.
  void Track(Vec3 size) {
    GameObject* track = scene.CreateObject("track");
    // Half the height is subtracted because the box is centred on its object.
    track->transform().SetPosition({0, -size.y / 2, 0});
    track->AddComponent<BoxCollider>()->SetSize(size);
  }

  // A loose piece: its model is scaled, its box collider sits on the model root, under a level root.
  Rigidbody* Piece(Vec3 at) {
    GameObject* level = scene.CreateObject("level");
    GameObject* piece = scene.CreateObject("piece", &level->transform());
    piece->transform().SetPosition(at);
    // The scale halves the collider size set below, giving a box of 0.4 x 0.3 x 0.5 in the world.
    piece->transform().SetLocalScale(Vec3(0.5f));
    piece->AddComponent<BoxCollider>()->SetSize({0.8f, 0.6f, 1.0f});
    return piece->AddComponent<Rigidbody>();
  }

  void Run(float seconds) { scene.Advance(seconds, kStep); }

  Scene scene;
};

TEST_F(DebrisScene, AKnockedOffPieceTumblesAndComesToRestOnTheTrack) {
  Track({20, 1, 20});
  for (unsigned seed : {1u, 2u, 3u}) {
    Rigidbody* piece = Piece({0, 1, 0});
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> r(-1, 1);
    piece->AddForce(Vec3(1 * r(random), 5 * r(random), 1 * r(random)) * 2.0f, ForceMode::Impulse);
    piece->AddTorque(Vec3(r(random), r(random), r(random)) * 50000.0f, ForceMode::Impulse);
    Run(0.1f);
    // The torque is far beyond what the spin limit lets through, so shortly after the throw the
    // piece should still turn close to that limit.
    EXPECT_GT(glm::length(piece->AngularVelocity()), 6.0f) << "seed " << seed;
    Run(4);
    const Aabb bounds = piece->GetComponent<BoxCollider>()->Bounds();
    EXPECT_GT(bounds.min.y, -0.02f) << "seed " << seed;
    EXPECT_LT(bounds.min.y, 0.02f) << "seed " << seed;
    EXPECT_TRUE(piece->IsSleeping()) << "seed " << seed;
    // Takes away the level root that Piece created, not just the piece under it, so the next seed
    // starts with a clear track.
    Destroy(&piece->transform().Parent()->gameObject());
  }
}

TEST_F(DebrisScene, APiecePushedOverTheEdgeFallsOff) {
  Track({3, 1, 3});
  Rigidbody* piece = Piece({1, 0.3f, 0});
  piece->AddForce({3, 0, 0}, ForceMode::Impulse);
  Run(2);
  // The edge is at x = 1.5, half a unit away. Falling 5 units takes about 1 s of the 2 s run.
  EXPECT_LT(piece->transform().Position().y, -5);
}

TEST_F(DebrisScene, AnImpulseTorqueSpinsThePieceAboutItsAxis) {
  Rigidbody* piece = Piece({0, 0, 0});
  piece->SetUseGravity(false);
  piece->SetAngularDrag(0);
  // The collider box is 0.4 x 0.3 x 0.5 in the world: inertia about y is (0.4^2 + 0.5^2) / 12 for mass 1.
  const float inertia = (0.16f + 0.25f) / 12;
  piece->AddTorque({0, 0.1f, 0}, ForceMode::Impulse);
  EXPECT_NEAR(piece->AngularVelocity().y, 0.1f / inertia, 1e-3f);
  Run(0.5f);
  const Vec3 forward = piece->transform().Forward();
  // About 2.93 radians per second for half a second is 1.46 radians, below pi, so atan2 does not
  // wrap round.
  EXPECT_NEAR(std::atan2(forward.x, forward.z), 0.5f * 0.1f / inertia, 0.05f);
  // A pure torque must not move the piece at all, so the position is compared exactly.
  EXPECT_EQ(piece->transform().Position(), Vec3(0));
}

TEST_F(DebrisScene, AContinuousForceActsOverOneStep) {
  Rigidbody* piece = Piece({0, 0, 0});
  piece->SetUseGravity(false);
  piece->SetMass(2);
  piece->AddForce({10, 0, 0});
  Run(kStep);
  // A force of 10 on mass 2 accelerates by 5, which over one step of 0.02 s adds 0.1. Taken as an
  // impulse it would have added the full 5.
  EXPECT_NEAR(piece->Velocity().x, 10 / 2.0f * kStep, 1e-5f);
}

TEST_F(DebrisScene, APieceMovedByHandStartsFromThere) {
  Track({20, 1, 20});
  Rigidbody* piece = Piece({0, 0.5f, 0});
  Run(1);
  // The piece has settled by now, so its body holds a pose near the origin. The new position must
  // reach the body before the step, or the old pose would be written back over it.
  piece->transform().SetPosition({5, 3, 5});
  Run(kStep);
  EXPECT_NEAR(piece->transform().Position().x, 5, 1e-4f);
  // One step of falling covers only about 0.004.
  EXPECT_GT(piece->transform().Position().y, 2.9f);
}

TEST_F(DebrisScene, AClonedPieceFallsAndItsTemplateStaysOutOfThePhysics) {
  Track({20, 1, 20});
  auto model = GameObject::CreateDetached("model");
  model->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f));
  model->GetComponent<BoxCollider>()->SetCentre({0, 0.1f, 0});
  model->AddComponent<Rigidbody>()->SetMass(3);
  GameObject* copy = Instantiate(*model, {0, 3, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->Mass(), 3);
  Run(2);
  // The box is 0.5 high and its centre sits 0.1 above the object, so the object rests at 0.15.
  EXPECT_NEAR(copy->transform().Position().y, 0.25f - 0.1f, 0.02f);
  // The template belongs to no scene, so neither of its components may have created anything in
  // the physics world.
  EXPECT_FALSE(model->GetComponent<Rigidbody>()->Handle());
  EXPECT_FALSE(model->GetComponent<BoxCollider>()->Handle());
}

TEST_F(DebrisScene, AKinematicBodyStaysWhereItsTransformIs) {
  Rigidbody* piece = Piece({0, 2, 0});
  piece->SetIsKinematic(true);
  Run(1);
  EXPECT_EQ(piece->transform().Position(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace engine
