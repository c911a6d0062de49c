// Motion: one frame of a runner on a level-sized spline with an animated rig cross-fading between clips and a
// camera rig of three track cameras with noise, as a level plays; and the spline look-ups on their own. Heap
// allocations inside the timed frame loop are counted through the replaced global operator new and reported
// as allocs_per_frame (a steady frame allocates nothing).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineFollower.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBones = 20;

// A winding, climbing track of about 400 units with a control point every 8 units.
std::vector<Vec3> TrackPoints() {
  std::vector<Vec3> points;
  for (int i = 0; i <= 50; ++i) {
    const float z = 8.0f * static_cast<float>(i);
    points.push_back({6.0f * std::sin(z * 0.03f), 2.0f * std::sin(z * 0.01f), z});
  }
  return points;
}

std::unique_ptr<AnimationClip> RunClip(const std::string& name, float phase) {
  auto clip = std::make_unique<AnimationClip>(name, 0.6f, true);
  for (int b = 0; b < kBones; ++b) {
    BoneTrack& track = clip->Track("bone" + std::to_string(b));
    for (int k = 0; k <= 6; ++k) {
      const float t = 0.1f * static_cast<float>(k);
      track.rotations.push_back(
          {t, AngleAxis(30.0f * std::sin(t * 10.0f + phase + static_cast<float>(b)), axis::kRight)});
      track.positions.push_back({t, {0.0f, 0.1f * std::cos(t * 10.0f + phase), 0.2f}});
    }
  }
  return clip;
}

void BM_FrameOfARunningLevel(benchmark::State& state) {
  Scene scene;
  auto* path = scene.CreateObject("Spline")->AddComponent<SplinePath>();
  path->SetPoints(TrackPoints());
  auto* follower = scene.CreateObject("Follower")->AddComponent<SplineFollower>();
  follower->SetPath(path);

  GameObject* player = scene.CreateObject("Player");
  Transform* parent = &player->transform();
  for (int b = 0; b < kBones; ++b)
    parent = &scene.CreateObject("bone" + std::to_string(b), parent)->transform();
  std::vector<std::unique_ptr<AnimationClip>> clips;
  for (int c = 0; c < 3; ++c) clips.push_back(RunClip("run" + std::to_string(c), static_cast<float>(c)));
  auto* animation = player->AddComponent<AnimationPlayer>();

  scene.CreateObject("Main Camera")->AddComponent<Camera>();
  std::vector<VirtualCamera*> cameras;
  for (int c = 0; c < 3; ++c) {
    auto* camera = scene.CreateObject("Track camera")->AddComponent<VirtualCamera>();
    camera->SetFollow(&follower->transform());
    camera->SetLookAt(&follower->transform());
    camera->SetDamping(0.3f);
    camera->Noise().SetAmplitudeGain(1.0f);
    cameras.push_back(camera);
  }

  // Warm up: every clip and camera switch once, so that each state exists.
  for (int c = 0; c < 3; ++c) {
    animation->Play(clips[static_cast<size_t>(c)].get(), 0.25f);
    scene.Frame(kFrame);
  }
  follower->SetFollowSpeed(9.0f);

  int frame = 0;
  const long before = bench::Allocations();
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      animation->Play(clips[static_cast<size_t>(frame / 30 % 3)].get(), 0.25f).SetSpeed(0.25f);
      cameras[static_cast<size_t>(frame / 30 % 3)]->SetPriority(10 + frame / 30);  // a new live camera
    }
    if (follower->AtEnd()) follower->SetDistance(0.0f);
    scene.Frame(kFrame);
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfARunningLevel)->Unit(benchmark::kMicrosecond);

void BM_SplinePointAndTangent(benchmark::State& state) {
  const Spline spline(TrackPoints());
  float d = 0.0f;
  for (auto _ : state) {
    d = std::fmod(d + 0.37f, spline.Length());
    benchmark::DoNotOptimize(spline.PointAt(d));
    benchmark::DoNotOptimize(spline.TangentAt(d));
  }
}
BENCHMARK(BM_SplinePointAndTangent);

void BM_SplineNearestDistance(benchmark::State& state) {
  const Spline spline(TrackPoints());
  float z = 0.0f;
  for (auto _ : state) {
    z = std::fmod(z + 3.7f, 400.0f);
    benchmark::DoNotOptimize(spline.NearestDistance({2.0f, 1.0f, z}));
  }
}
BENCHMARK(BM_SplineNearestDistance)->Unit(benchmark::kMicrosecond);

}  // namespace
