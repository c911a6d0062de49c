// The desktop build's steady frame, drawing included: the largest level played under the autoplay driver in
// the desktop window (DesktopWindow, under Xvfb where there is no display), each frame of play drawn by the
// renderer, presented, its events polled and the window's size and state read as the desktop game reads them,
// with every heap allocation counted, the X and GL libraries' too (bench/support/MallocCounter.h). A steady
// frame is one in which no object was made, destroyed, activated or deactivated, after the level's first
// picture (which builds the track's mesh for the level that was just cloned). Counted apart: the game's
// frame with the window's events and state, our renderer (gathering and the GL calls it makes, C++
// allocations), and what the GL driver allocates inside those calls and the buffer swap, which is not ours.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <GLFW/glfw3.h>

#include "app/desktop/DesktopWindow.h"
#include "bench/support/LevelRun.h"
#include "bench/support/MallocCounter.h"
#include "gfx/SceneRenderer.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Counts {
  long steadyFrames = 0, otherFrames = 0;
  long steadyOurs = 0, steadyRenderer = 0, steadyDriver = 0, otherOurs = 0;
};

// One play of the level, counting each frame from before the game's frame to after it was presented.
Counts PlayAndCount(bench::LevelRun& run, DesktopWindow& window, gfx::SceneRenderer& renderer) {
  Counts counts;
  uint64_t signature = 0;
  long before = 0;
  bool first = true;
  run.PlayLevel([&](bool after) {
    if (!after) {
      signature = run.Signature();
      before = bench::Mallocs();
      return;
    }
    const long game = bench::Mallocs() - before;
    const long drawing = bench::Mallocs(), drawingNews = bench::News();
    renderer.Render(run.GetScene(), window.FramebufferWidth(), window.FramebufferHeight());
    window.Present();
    const long rendererNews = bench::News() - drawingNews;
    const long driver = bench::Mallocs() - drawing - rendererNews;
    const long polling = bench::Mallocs();
    glfwPollEvents();
    if (window.Hidden()) std::fprintf(stderr, "window_frame_bench: the window was minimised\n");
    const long ours = game + rendererNews + bench::Mallocs() - polling;
    if (run.Signature() == signature && !first) {
      ++counts.steadyFrames, counts.steadyOurs += ours, counts.steadyRenderer += rendererNews;
      counts.steadyDriver += driver;
    } else {
      ++counts.otherFrames, counts.otherOurs += ours;
    }
    first = false;
  });
  return counts;
}

// Counted on a second play, and on the first one (the level's first play after the game starts) apart.
void WindowFrameAllocations(benchmark::State& state) {
  DesktopWindow window;
  std::string error;
  if (!window.Open("headstart bench", 540, 960, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  gfx::SceneRenderer renderer;
  if (!renderer.Init(kFont, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  bench::LevelRun run("");
  if (!run.Error().empty()) {
    state.SkipWithError(run.Error().c_str());
    return;
  }
  const Counts first = PlayAndCount(run, window, renderer);
  for (auto _ : state) {
    const Counts counts = PlayAndCount(run, window, renderer);
    const auto per = [](long count, long frames) { return frames ? static_cast<double>(count) / frames : 0; };
    state.counters["steady_frames"] = counts.steadyFrames;
    state.counters["allocs_per_steady_frame"] = per(counts.steadyOurs, counts.steadyFrames);
    state.counters["renderer_allocs_per_steady_frame"] = per(counts.steadyRenderer, counts.steadyFrames);
    state.counters["driver_allocs_per_steady_frame"] = per(counts.steadyDriver, counts.steadyFrames);
    state.counters["other_frames"] = counts.otherFrames;
    state.counters["allocs_per_other_frame"] = per(counts.otherOurs, counts.otherFrames);
    state.counters["first_play_steady_frames"] = first.steadyFrames;
    state.counters["first_play_allocs_per_steady_frame"] = per(first.steadyOurs, first.steadyFrames);
    state.counters["first_play_renderer_allocs_per_steady_frame"] =
        per(first.steadyRenderer, first.steadyFrames);
  }
}
BENCHMARK(WindowFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
