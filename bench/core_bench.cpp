// The engine core's hot paths: a frame of many per-frame callbacks, resuming many waiting routines, and
// cloning a large template.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"

namespace {

engine::ApplicationOptions BenchOptions() {
  return {std::filesystem::temp_directory_path() / "headstart-bench", 1};
}

struct Spinner : engine::Component {
  ENGINE_COMPONENT(Spinner)
  float angle = 0;
  void VisitFields(engine::FieldVisitor& v) override { v("angle", angle); }
  void OnFrame() override { angle += 1.0f; }
};

struct Waiter : engine::Component {
  ENGINE_COMPONENT(Waiter)
  int64_t resumes = 0;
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
  for (auto _ : state) scene.Routines().ResumeFrameWaiters(), ++scene.GetClock().frameCount;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ResumeWaitingRoutines)->Arg(10000);

void StartRoutineWarm(benchmark::State& state) {
  engine::Application app(BenchOptions());
  engine::Scene& scene = app.GetScene();
  auto* host = scene.CreateObject("host")->AddComponent<Waiter>();
  for (auto _ : state) {
    engine::RoutineHandle handle = host->StartRoutine(host->EveryFrame());
    host->StopRoutine(handle);
  }
}
BENCHMARK(StartRoutineWarm);

void CloneTemplate(benchmark::State& state) {
  engine::Application app(BenchOptions());
  engine::Scene& scene = app.GetScene();
  auto templ = engine::GameObject::CreateDetached("root");
  std::vector<engine::GameObject*> parents{templ.get()};
  for (int i = 1; i < state.range(0); ++i) {
    engine::GameObject* child = parents[(i - 1) / 4]->CreateChild("node");
    child->AddComponent<Spinner>();
    parents.push_back(child);
  }
  for (auto _ : state) {
    engine::GameObject* clone = engine::Instantiate(*templ);
    engine::Destroy(clone);
    scene.FlushDestroyed();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CloneTemplate)->Arg(500);

}  // namespace
