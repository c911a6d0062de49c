// The whole-level benchmark of the WebAssembly build, run under Node: the game (engine, game and the
// headless app's autoplay driver, compiled as the browser build compiles them) plays its largest level at
// fixed 1/60 s frames, as bench/level_bench.cpp does natively. Prints one JSON line.
//   node --no-experimental-fetch level_frames.js <assets folder> [plays]
// The assets folder is mounted at /assets (mount_assets.js); the save folder lives in memory, as in the
// browser, so that the money saved on every collect costs what it costs there.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/LevelRun.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: level_frames <assets folder> [plays]\n");
    return 2;
  }
  const int plays = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  bench::LevelRun run("/assets");
  if (!run.Error().empty()) {
    std::fprintf(stderr, "level_frames: the game did not load:\n%s", run.Error().c_str());
    return 1;
  }
  // The best of a few plays, as the native benchmark reports its best repetition.
  bench::LevelRun::Play best;
  for (int i = 0; i < plays; ++i) {
    const bench::LevelRun::Play play = run.PlayLevel();
    if (!play.problem.empty()) {
      std::fprintf(stderr, "level_frames: %s\n", play.problem.c_str());
      return 1;
    }
    if (i == 0 || play.seconds < best.seconds) best = play;
  }
  std::printf(
      "{\"bench\":\"level_wasm\",\"level\":%d,\"objects\":%d,\"won\":%s,\"frames\":%d,"
      "\"frames_per_second\":%.0f,\"game_frames_per_second\":%.0f}\n",
      run.Largest() + 1, run.LargestObjects(), best.won ? "true" : "false", best.frames,
      best.frames / best.seconds, best.frames / best.gameSeconds);
  return 0;
}
