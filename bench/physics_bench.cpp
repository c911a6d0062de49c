// One physics step with many moving trigger colliders (boxes, capsules, spheres on kinematic bodies) spread
// along a track-like strip, each circling on its own small loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace {

using engine::BodyId;
using engine::PhysicsWorld;
using engine::Quat;
using engine::Shape;
using engine::Vec3;

// The anchor is the centre of the body's circle and the phase its angle in radians at time zero.
// Neither changes after construction, so a pose follows from the time alone.
struct Mover {
  BodyId body;
  Vec3 anchor;
  float phase;
};

// Works on PhysicsWorld directly, without scene objects, so its times leave out the transform work
// that SceneCrowd includes.
struct Crowd {
  PhysicsWorld world;
  std::vector<Mover> movers;
  float time = 0;

  explicit Crowd(int count) {
    std::mt19937 random(11);
    // The strip grows with the count, 300 units long for 1000 movers and 3000 for 10000, so the
    // density stays the same and the two sizes can be compared per mover.
    std::uniform_real_distribution<float> across(-5, 5), up(0, 3), along(0, count * 0.3f), unit(0, 1);
    for (int i = 0; i < count; ++i) {
      const Vec3 at(across(random), up(random), along(random));
      Shape shape;
      switch (i % 3) {
        case 0:
          shape = Shape::Box(Vec3(0), Vec3(0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random)));
          break;
        case 1:
          // Here i is 1, 4, 7, 10 and so on, so i % 2 gives 1, 0, 1, 0: the capsules alternate
          // between two directions.
          shape = Shape::Capsule(Vec3(0), 0.2f + 0.3f * unit(random), 1 + unit(random), i % 2);
          break;
        default:
          shape = Shape::Sphere(Vec3(0), 0.25f + 0.5f * unit(random));
          break;
      }
      const BodyId body = world.CreateBody(at, Quat(1, 0, 0, 0), {.isKinematic = true});
      world.Attach(world.CreateCollider(shape, glm::translate(engine::Mat4(1), at), true), body);
      movers.push_back({body, at, unit(random) * 6.28f});
    }
    // Bodies are created on their anchors, and the first step throws each one onto its circle, one
    // unit away. Ten untimed steps keep that jump out of the measurement.
    for (int i = 0; i < 10; ++i) Step();
  }

  // Each pose is computed from the anchor and the total time, not added to the last pose, so
  // rounding does not make the circles wander. At radius 1 and 2 radians per second a turn takes
  // about 3.14 seconds.
  void Step() {
    time += PhysicsWorld::kDefaultStep;
    for (const Mover& m : movers) {
      const float angle = m.phase + time * 2;
      const Vec3 at = m.anchor + Vec3(std::cos(angle), 0, std::sin(angle));
      world.SetBodyPose(m.body, at, glm::angleAxis(angle, Vec3(0, 1, 0)));
    }
    // Stepped only after the loop has posed the whole crowd, so all bodies are seen at the same
    // moment.
    world.Step(PhysicsWorld::kDefaultStep);
  }
};

// The crowd is built and warmed up before the timed loop. The stats are read after each step and
// summed, and the counters report the mean per step.
void MovingTriggers(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  double tested = 0, shapes = 0, contacts = 0, moved = 0, events = 0;
  for (auto _ : state) {
    crowd.Step();
    const engine::StepStats& s = crowd.world.Stats();
    tested += s.pairsTested;
    shapes += s.shapeTests;
    contacts += s.contacts;
    moved += s.proxiesMoved;
    events += s.triggerEvents;
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["pairsTested"] = tested / steps;
  state.counters["shapeTests"] = shapes / steps;
  state.counters["contacts"] = contacts / steps;
  // Two counters are named differently from their fields: "reinserted" comes from proxiesMoved and
  // "enters" from triggerEvents.
  state.counters["reinserted"] = moved / steps;
  state.counters["enters"] = events / steps;
}

BENCHMARK(MovingTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same crowd as scene objects: each frame moves the transforms, and the physics step of the frame syncs
// the colliders from them and delivers the enter events.
struct SceneCrowd {
  engine::Scene scene;
  // Index i means the same mover in movers, anchors and phases, so the three must grow together.
  // The pointers refer to transforms of the scene's objects and hold only while those objects
  // exist.
  std::vector<engine::Transform*> movers;
  std::vector<Vec3> anchors;
  std::vector<float> phases;
  float time = 0;

  explicit SceneCrowd(int count) {
    // Seed, ranges and number of draws per mover match Crowd. An extra draw in one of them would
    // shift every later mover and make the two benchmarks measure different layouts.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-5, 5), up(0, 3), along(0, count * 0.3f), unit(0, 1);
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object = scene.CreateObject("mover");
      const Vec3 at(across(random), up(random), along(random));
      object->transform().SetPosition(at);
      object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      engine::Collider* collider = nullptr;
      switch (i % 3) {
        case 0: {
          auto* box = object->AddComponent<engine::BoxCollider>();
          box->SetSize(Vec3(0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random)));
          collider = box;
          break;
        }
        case 1: {
          auto* capsule = object->AddComponent<engine::CapsuleCollider>();
          capsule->SetRadius(0.2f + 0.3f * unit(random));
          capsule->SetHeight(1 + unit(random));
          capsule->SetDirection(i % 2);
          collider = capsule;
          break;
        }
        default: {
          auto* sphere = object->AddComponent<engine::SphereCollider>();
          sphere->SetRadius(0.25f + 0.5f * unit(random));
          collider = sphere;
          break;
        }
      }
      collider->SetIsTrigger(true);
      movers.push_back(&object->transform());
      anchors.push_back(at);
      phases.push_back(unit(random) * 6.28f);
    }
    for (int i = 0; i < 10; ++i) Frame();
  }

  void Frame() {
    time += PhysicsWorld::kDefaultStep;
    for (std::size_t i = 0; i < movers.size(); ++i) {
      const float angle = phases[i] + time * 2;
      movers[i]->SetPositionAndRotation(anchors[i] + Vec3(std::cos(angle), 0, std::sin(angle)),
                                        glm::angleAxis(angle, Vec3(0, 1, 0)));
    }
    // The frame lasts exactly the step by which time was advanced, so the circles and the scene's
    // clock keep the same pace.
    scene.Frame(PhysicsWorld::kDefaultStep);
  }
};

// Runs the sizes of MovingTriggers, so the difference in time shows what going through the scene
// costs.
void SceneMovingTriggers(benchmark::State& state) {
  SceneCrowd crowd(static_cast<int>(state.range(0)));
  engine::PhysicsSystem& physics = crowd.scene.System<engine::PhysicsSystem>();
  double tested = 0, shapes = 0;
  for (auto _ : state) {
    crowd.Frame();
    tested += physics.Stats().pairsTested;
    shapes += physics.Stats().shapeTests;
  }
  state.counters["pairsTested"] = tested / static_cast<double>(state.iterations());
  state.counters["shapeTests"] = shapes / static_cast<double>(state.iterations());
}

BENCHMARK(SceneMovingTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
