// Trigger contacts side by side with Bullet: the same recorded stream of moving boxes, capsules and spheres
// goes through our physics step and through a Bullet collision world (btDbvtBroadphase, objects without
// contact response). Both report enter events: pairs whose shapes overlap now and did not in the step before.
//
// The stream (bench/contacts/Stream.h) loops every kPeriod steps and keeps every pair clear of grazing.
// Before timing, both sides run one period and must report the same enter events in every step; the program
// stops with the differences otherwise.
//
// Bullet's side of a step: place every object, run the collision detection, read which pairs touch (a
// contact point at distance <= 0) and take those that did not touch in the step before as enter events. Its
// manifolds are cleared after reading, so every step's points are that step's own, as ours are.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/contacts/Stream.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using bench::Pose;
using bench::Stream;
using engine::BodyId;
using engine::PhysicsWorld;
using engine::Shape;

constexpr int kPeriod = Stream::kPeriod;

// An enter event as the two stream indices, lower first.
using Pair = std::uint64_t;
Pair MakePair(int a, int b) {
  return static_cast<Pair>(std::min(a, b)) << 32 | static_cast<std::uint32_t>(std::max(a, b));
}

class OurSide {
 public:
  explicit OurSide(const Stream& stream) : stream_(stream) {
    for (int i = 0; i < stream.Count(); ++i) {
      const Pose& p = stream.At(0, i);
      const BodyId body = world_.CreateBody(p.position, p.rotation, {.isKinematic = true});
      const engine::ColliderId collider = world_.CreateCollider(stream.shapes[i], bench::Matrix(p), true,
                                                                reinterpret_cast<void*>(std::intptr_t{i}));
      world_.Attach(collider, body);
      bodies_.push_back(body);
      colliders_.push_back(collider);
    }
  }

  void Step(int step) {
    for (int i = 0; i < stream_.Count(); ++i) {
      const Pose& p = stream_.At(step, i);
      world_.SetBodyPose(bodies_[i], p.position, p.rotation, false);
      world_.SetPose(colliders_[i], bench::Matrix(p));
    }
    world_.Step(PhysicsWorld::kDefaultStep);
  }

  std::vector<Pair> Enters() const {
    std::vector<Pair> enters;
    for (const engine::TriggerEvent& e : world_.TriggerEvents()) {
      enters.push_back(MakePair(static_cast<int>(reinterpret_cast<std::intptr_t>(world_.User(e.a))),
                                static_cast<int>(reinterpret_cast<std::intptr_t>(world_.User(e.b)))));
    }
    std::sort(enters.begin(), enters.end());
    return enters;
  }

  int EnterCount() const { return static_cast<int>(world_.TriggerEvents().size()); }

 private:
  const Stream& stream_;
  PhysicsWorld world_;
  std::vector<BodyId> bodies_;
  std::vector<engine::ColliderId> colliders_;
};

class BulletSide {
 public:
  explicit BulletSide(const Stream& stream)
      : stream_(stream), dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
    for (int i = 0; i < stream.Count(); ++i) {
      shapes_.push_back(MakeShape(stream.shapes[i]));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shapes_.back().get());
      object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
      object->setActivationState(DISABLE_DEACTIVATION);
      object->setUserIndex(i);
      object->setWorldTransform(Transform(stream.At(0, i)));
      world_.addCollisionObject(object.get());
      objects_.push_back(std::move(object));
    }
  }

  ~BulletSide() {
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
  }

  void Step(int step) {
    for (int i = 0; i < stream_.Count(); ++i) objects_[i]->setWorldTransform(Transform(stream_.At(step, i)));
    world_.performDiscreteCollisionDetection();
    before_.swap(touching_);
    touching_.clear();
    const int count = dispatcher_.getNumManifolds();
    for (int m = 0; m < count; ++m) {
      btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        if (manifold->getContactPoint(p).getDistance() <= 0) {
          touching_.push_back(
              MakePair(manifold->getBody0()->getUserIndex(), manifold->getBody1()->getUserIndex()));
          break;
        }
      }
      manifold->clearManifold();
    }
    std::sort(touching_.begin(), touching_.end());
    enters_.clear();
    std::set_difference(touching_.begin(), touching_.end(), before_.begin(), before_.end(),
                        std::back_inserter(enters_));
  }

  const std::vector<Pair>& Enters() const { return enters_; }
  int EnterCount() const { return static_cast<int>(enters_.size()); }

 private:
  static btTransform Transform(const Pose& p) {
    return btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                       btVector3(p.position.x, p.position.y, p.position.z));
  }

  static std::unique_ptr<btCollisionShape> MakeShape(const Shape& s) {
    switch (s.kind) {
      case engine::ShapeKind::Box: {
        auto box = std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f);
        box->setMargin(0);  // sharp corners, as ours; the outer size stays
        return box;
      }
      case engine::ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(s.radius);
      case engine::ShapeKind::Capsule: {
        const float cylinder = std::max(s.height - 2 * s.radius, 0.0f);
        if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
        if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
        return std::make_unique<btCapsuleShape>(s.radius, cylinder);
      }
    }
    return nullptr;
  }

  const Stream& stream_;
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<Pair> touching_, before_, enters_;
};

void PrintPairs(const char* label, const std::vector<Pair>& pairs) {
  std::fprintf(stderr, "  %s:", label);
  for (const Pair p : pairs)
    std::fprintf(stderr, " %u-%u", static_cast<unsigned>(p >> 32), static_cast<unsigned>(p));
  std::fprintf(stderr, "\n");
}

// Runs both sides through one period and stops the program on any difference.
void CheckSameEnters(const Stream& stream) {
  OurSide ours(stream);
  BulletSide bullet(stream);
  int differing = 0;
  long events = 0;
  for (int step = 1; step <= kPeriod; ++step) {
    ours.Step(step);
    bullet.Step(step);
    const std::vector<Pair> a = ours.Enters();
    if (a == bullet.Enters()) {
      events += static_cast<long>(a.size());
      continue;
    }
    ++differing;
    std::fprintf(stderr, "contacts_bench: %d colliders, step %d: the enter events differ\n", stream.Count(),
                 step);
    std::vector<Pair> only;
    std::set_difference(a.begin(), a.end(), bullet.Enters().begin(), bullet.Enters().end(),
                        std::back_inserter(only));
    PrintPairs("ours only", only);
    only.clear();
    std::set_difference(bullet.Enters().begin(), bullet.Enters().end(), a.begin(), a.end(),
                        std::back_inserter(only));
    PrintPairs("Bullet only", only);
  }
  if (differing) {
    std::fprintf(stderr, "contacts_bench: FAILED: %d of %d steps differ\n", differing, kPeriod);
    std::exit(1);
  }
  std::fprintf(stderr,
               "contacts_bench: %d colliders: the same %ld enter events in %d steps (%d shapes shrunk to "
               "keep clear of grazing)\n",
               stream.Count(), events, kPeriod, stream.shrunk);
}

const Stream& StreamOf(int count) {
  static std::vector<std::unique_ptr<Stream>> streams;
  for (const auto& s : streams) {
    if (s->Count() == count) return *s;
  }
  streams.push_back(std::make_unique<Stream>(count));
  CheckSameEnters(*streams.back());
  return *streams.back();
}

template <class Side>
void Contacts(benchmark::State& state) {
  const Stream& stream = StreamOf(static_cast<int>(state.range(0)));
  Side side(stream);
  int step = 0;
  for (; step < 10; ++step) side.Step(step);
  double enters = 0;
  for (auto _ : state) {
    side.Step(++step);
    enters += side.EnterCount();
  }
  state.counters["enters"] = enters / static_cast<double>(state.iterations());
}

void ContactsOurs(benchmark::State& state) {
  Contacts<OurSide>(state);
}
void ContactsBullet(benchmark::State& state) {
  Contacts<BulletSide>(state);
}

BENCHMARK(ContactsOurs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContactsBullet)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
