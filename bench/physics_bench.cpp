// One physics step with many moving trigger colliders (boxes, capsules, spheres on kinematic bodies) spread
// along a track-like strip, each circling on its own small loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyId;
using engine::PhysicsWorld;
using engine::Quat;
using engine::Shape;
using engine::Vec3;

struct Mover {
  BodyId body;
  Vec3 anchor;
  float phase;
};

struct Crowd {
  PhysicsWorld world;
  std::vector<Mover> movers;
  float time = 0;

  explicit Crowd(int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-5, 5), up(0, 3), along(0, count * 0.3f), unit(0, 1);
    for (int i = 0; i < count; ++i) {
      const Vec3 at(across(random), up(random), along(random));
      Shape shape;
      switch (i % 3) {
        case 0:
          shape = Shape::Box(Vec3(0), Vec3(0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random)));
          break;
        case 1:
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
    for (int i = 0; i < 10; ++i) Step();
  }

  void Step() {
    time += PhysicsWorld::kDefaultStep;
    for (const Mover& m : movers) {
      const float angle = m.phase + time * 2;
      const Vec3 at = m.anchor + Vec3(std::cos(angle), 0, std::sin(angle));
      world.SetBodyPose(m.body, at, glm::angleAxis(angle, Vec3(0, 1, 0)));
    }
    world.Step(PhysicsWorld::kDefaultStep);
  }
};

void MovingTriggers(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  double tested = 0, contacts = 0, moved = 0, events = 0;
  for (auto _ : state) {
    crowd.Step();
    const engine::StepStats& s = crowd.world.Stats();
    tested += s.pairsTested;
    contacts += s.contacts;
    moved += s.proxiesMoved;
    events += s.triggerEvents;
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["pairsTested"] = tested / steps;
  state.counters["contacts"] = contacts / steps;
  state.counters["reinserted"] = moved / steps;
  state.counters["enters"] = events / steps;
}

BENCHMARK(MovingTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
