// The whole game on its largest level (bench/support/LevelRun.h): starting the game (every data file read,
// the main scene and the level built), reading the data files alone, building the level (destroying the one
// that stands and cloning the template), playing it under the autoplay driver at fixed 1/60 s frames
// (simulated frames per second), and the heap allocations of its frames, on a first and a second play. A
// steady frame is a frame of play in which no object is made, destroyed, activated or deactivated; it must
// allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "app/common/GameLoader.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/LevelRun.h"
#include "engine/data/DataIndex.h"
#include "engine/data/JsonFile.h"

namespace {

bench::LevelRun& Loaded() {
  static bench::LevelRun run("");
  if (!run.Error().empty()) {
    std::fprintf(stderr, "level_bench: the game did not load:\n%s", run.Error().c_str());
    std::exit(1);
  }
  return run;
}

void Fail(benchmark::State& state, const bench::LevelRun::Play& play) {
  if (!play.problem.empty()) state.SkipWithError(play.problem.c_str());
}

// Plays the level once, counting the heap allocations of its steady frames and of the others.
void CountPlay(benchmark::State& state, bench::LevelRun& run) {
  long steadyFrames = 0, steadyAllocations = 0, allocatingFrames = 0, otherFrames = 0, otherAllocations = 0;
  uint64_t signature = 0;
  long before = 0;
  const bench::LevelRun::Play play = run.PlayLevel([&](bool after) {
    if (!after) {
      signature = run.Signature();
      before = bench::Allocations();
      return;
    }
    const long allocations = bench::Allocations() - before;
    if (run.Signature() == signature) {
      ++steadyFrames, steadyAllocations += allocations, allocatingFrames += allocations > 0;
    } else {
      ++otherFrames, otherAllocations += allocations;
    }
  });
  Fail(state, play);
  state.counters["level"] = run.Level() + 1;
  state.counters["won"] = play.won;
  state.counters["steady_frames"] = steadyFrames;
  state.counters["steady_allocating"] = allocatingFrames;
  state.counters["allocs_per_steady_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
  state.counters["other_frames"] = otherFrames;
  state.counters["allocs_per_other_frame"] =
      otherFrames ? static_cast<double>(otherAllocations) / otherFrames : 0;
}

// Counted on the first play of a level after the game starts, as the browser benchmark plays level 8: the
// pools are sized when the level is built, so its first play allocates nothing in steady frames either.
// Registered first, so that it runs while no other game is loaded in the process.
void FirstPlayAllocations(benchmark::State& state) {
  for (auto _ : state) {
    bench::LevelRun run("", static_cast<int>(state.range(0)) - 1);
    if (!run.Error().empty()) {
      state.SkipWithError(run.Error().c_str());
      return;
    }
    CountPlay(state, run);
  }
}
BENCHMARK(FirstPlayAllocations)->Arg(8)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

// A start as the headless app starts: a fresh application, the main scene loaded and the largest level built.
void GameStart(benchmark::State& state) {
  for (auto _ : state) {
    bench::LevelRun run("");
    if (!run.Error().empty()) state.SkipWithError(run.Error().c_str());
  }
}
BENCHMARK(GameStart)->Unit(benchmark::kMillisecond);

// The JSON reader's share of a start: every data file of the assets folder read from disk and parsed.
void ReadDataFiles(benchmark::State& state) {
  engine::DataIndex index(GameLoader::FindAssets(""));
  index.Scan();
  long bytes = 0;
  for (auto _ : state) {
    for (const engine::DataFile& file : index.Files()) {
      engine::DataErrors errors(file.path);
      benchmark::DoNotOptimize(engine::ReadJsonFile(index.Root() / file.path, errors));
    }
  }
  for (const engine::DataFile& file : index.Files())
    bytes += static_cast<long>(std::filesystem::file_size(index.Root() / file.path));
  state.counters["files"] = static_cast<double>(index.Files().size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReadDataFiles)->Unit(benchmark::kMillisecond);

void LevelBuild(benchmark::State& state) {
  bench::LevelRun& run = Loaded();
  for (auto _ : state) run.Build();
  state.counters["level"] = run.Largest() + 1;
  state.counters["objects"] = run.LargestObjects();
}
BENCHMARK(LevelBuild)->Unit(benchmark::kMillisecond);

void WholeLevel(benchmark::State& state) {
  bench::LevelRun& run = Loaded();
  for (auto _ : state) {
    const bench::LevelRun::Play play = run.PlayLevel();
    Fail(state, play);
    state.SetIterationTime(play.seconds);
    state.counters["frames"] = play.frames;
    state.counters["won"] = play.won;
    state.counters["frames_per_second"] = play.frames / play.seconds;
    state.counters["game_frames_per_second"] = play.frames / play.gameSeconds;
  }
}
BENCHMARK(WholeLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Counted on a second play of the largest level, after a first one.
void FrameAllocations(benchmark::State& state) {
  bench::LevelRun& run = Loaded();
  run.PlayLevel();
  for (auto _ : state) CountPlay(state, run);
}
BENCHMARK(FrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
