// Tweens: one frame of many running float tweens and of many transform tweens, and the cost of starting (and
// ending) a tween once the pool is warm. Heap allocations inside the timed loops are counted
// (bench/support/AllocationCounter.h) and reported as allocs_per_frame and allocs_per_tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Scene;
using engine::TweenSystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1e6f;  // the tweens keep running through the whole benchmark

// A component that owns value tweens, as a camera's noise stage or a UI text does.
struct Holder : engine::Component {
  ENGINE_COMPONENT(Holder)
};

void BM_FrameOfFloatTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene;
  std::vector<Holder*> owners;
  for (int i = 0; i < 256; ++i) owners.push_back(scene.CreateObject("owner")->AddComponent<Holder>());
  std::vector<float> values(static_cast<size_t>(count));
  scene.System<TweenSystem>().Reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float* value = &values[static_cast<size_t>(i)];
    engine::TweenFloat(
        owners[static_cast<size_t>(i) % owners.size()], 0.0f, 1.0f, [value](float v) { *value = v; },
        kForever);
  }
  scene.Frame(kFrame);
  const long before = bench::Allocations();
  for (auto _ : state) {
    scene.Frame(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfFloatTweens)->Arg(10000)->Arg(64000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfPositionTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene;
  scene.System<TweenSystem>().Reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    engine::TweenPosition(scene.CreateObject("mover")->transform(), {1, 2, 3}, kForever);
  }
  scene.Frame(kFrame);
  for (auto _ : state) scene.Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfPositionTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Start a tween with an ease and a completion callback, then kill it; the pool takes the slot back at the
// next update, every 1024 tweens here.
void BM_StartTween(benchmark::State& state) {
  Scene scene;
  Holder* owner = scene.CreateObject("owner")->AddComponent<Holder>();
  TweenSystem& system = scene.System<TweenSystem>();
  system.Reserve(2048);
  float value = 0;
  int completions = 0;
  auto start = [&] {
    return engine::TweenFloat(
               owner, 0.0f, 1.0f, [&value](float v) { value = v; }, 0.25f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([&completions] { ++completions; }, owner);
  };
  for (int i = 0; i < 4096; ++i) {
    start().Kill();
    if (i % 1024 == 1023) system.FrameTweens(0.0f);
  }
  const long before = bench::Allocations();
  int started = 0;
  for (auto _ : state) {
    start().Kill();
    if (++started % 1024 == 0) system.FrameTweens(0.0f);
  }
  state.counters["allocs_per_tween"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartTween);

}  // namespace
