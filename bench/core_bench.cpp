// The engine core's hot paths: a frame of many per-frame callbacks, resuming many waiting routines, starting
// one once warm, and cloning a large template. Heap allocations inside the timed loops are counted
// (bench/support/AllocationCounter.h).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/AllocationCounter.h"
#include "engine/Engine.h"

namespace {

engine::ApplicationOptions BenchOptions() {
  return {std::filesystem::temp_directory_path() / "headstart-bench", 1};
}

// Does next to nothing per frame, so the frame benchmark measures mainly the engine's cost of
// reaching each callback.
struct Spinner : engine::Component {
  ENGINE_COMPONENT(Spinner)
  float angle = 0;
  void VisitFields(engine::FieldVisitor& v) override { v("angle", angle); }
  void OnFrame() override { angle += 1.0f; }
};

struct Waiter : engine::Component {
  ENGINE_COMPONENT(Waiter)
  int64_t resumes = 0;
  // Never finishes, so the number of waiting routines stays the same from pass to pass.
  engine::Routine EveryFrame() {
    for (;;) {
      co_await engine::NextFrame();
      ++resumes;
    }
  }
};

void FrameWithPerFrameCallbacks(benchmark::State& state) {
  engine::Application app(BenchOptions());
  engine::Scene& scene = app.GetScene();
  for (int i = 0; i < state.range(0); ++i) scene.CreateObject("spinner")->AddComponent<Spinner>();
  // One untimed frame keeps first-frame work out of the measurement.
  scene.Frame(1.0f / 60);
  for (auto _ : state) scene.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithPerFrameCallbacks)->Arg(10000);

void ResumeWaitingRoutines(benchmark::State& state) {
  engine::Application app(BenchOptions());
  engine::Scene& scene = app.GetScene();
  auto* host = scene.CreateObject("host")->AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(host->EveryFrame());
  scene.Frame(1.0f / 60);
  const long before = bench::Allocations();
  // Only the routine pass is timed, not a whole frame, so the frame count that goes with it is
  // advanced by hand.
  for (auto _ : state) scene.Routines().ResumeFrameWaiters(), ++scene.GetClock().frameCount;
  state.counters["allocs_per_pass"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ResumeWaitingRoutines)->Arg(10000);

void StartRoutineWarm(benchmark::State& state) {
  engine::Application app(BenchOptions());
  engine::Scene& scene = app.GetScene();
  auto* host = scene.CreateObject("host")->AddComponent<Waiter>();
  // A stopped routine's entry in the waiting list goes at the next routine pass, every 1024 starts here.
  auto startAndStop = [&](int i) {
    host->StopRoutine(host->StartRoutine(host->EveryFrame()));
    if (i % 1024 == 1023) scene.Routines().ResumeFrameWaiters();
  };
  // Four full rounds of 1024, the last start (i = 4095) ending in a routine pass, so timing begins
  // with the stopped entries just cleared. The counter is read only after this, which leaves
  // warm-up allocations out.
  for (int i = 0; i < 4096; ++i) startAndStop(i);
  const long before = bench::Allocations();
  int started = 0;
  for (auto _ : state) startAndStop(started++);
  state.counters["allocs_per_start"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(StartRoutineWarm);

void CloneTemplate(benchmark::State& state) {
  engine::Application app(BenchOptions());
  engine::Scene& scene = app.GetScene();
  auto templ = engine::GameObject::CreateDetached("root");
  std::vector<engine::GameObject*> parents{templ.get()};
  for (int i = 1; i < state.range(0); ++i) {
    // Lays the tree out like a four-way heap: nodes 1 to 4 hang under the root, 5 to 8 under node
    // 1. The parent's index is always below i, so it is already in the list. With 500 nodes, 499
    // carry a Spinner, as the root has none.
    engine::GameObject* child = parents[(i - 1) / 4]->CreateChild("node");
    child->AddComponent<Spinner>();
    parents.push_back(child);
  }
  for (auto _ : state) {
    // Each pass also destroys its clone and flushes it, so the scene does not grow from one
    // iteration to the next; the reported time therefore covers teardown as well as cloning.
    engine::GameObject* clone = engine::Instantiate(*templ);
    engine::Destroy(clone);
    scene.FlushDestroyed();
  }
  // Items are tree nodes, not whole clones, so the rate reads as objects per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CloneTemplate)->Arg(500);

}  // namespace
