// The tween benchmark of the WebAssembly build, run under Node: 64,000 running float tweens, one frame at a
// time on a fixed 1/60 s clock, as bench/node/tween_js.mjs runs tween.js. Prints one JSON line.
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 64000;
constexpr int kWarmFrames = 60;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1e6f;  // the tweens keep running through the whole run

struct Holder : engine::Component {
  ENGINE_COMPONENT(Holder)
};

}  // namespace

int main() {
  engine::Scene scene;
  std::vector<Holder*> owners;
  for (int i = 0; i < 256; ++i) owners.push_back(scene.CreateObject("owner")->AddComponent<Holder>());
  std::vector<float> values(kTweens);
  scene.System<engine::TweenSystem>().Reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* value = &values[i];
    engine::TweenFloat(
        owners[i % owners.size()], 0.0f, 1.0f, [value](float v) { *value = v; }, kForever);
  }
  for (int i = 0; i < kWarmFrames; ++i) scene.Frame(kFrame);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) scene.Frame(kFrame);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int running = scene.System<engine::TweenSystem>().RunningCount();
  std::printf(
      "{\"bench\":\"tween_wasm\",\"tweens\":%d,\"running\":%d,\"frames\":%d,\"ns_per_tween\":%.3f,"
      "\"check\":%.6f}\n",
      kTweens, running, kFrames, seconds * 1e9 / kFrames / kTweens, values[kTweens / 2]);
  return running == kTweens ? 0 : 1;
}
