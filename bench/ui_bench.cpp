// UI: the draw list of a game-sized UI (four screens of panels, buttons and texts, one shown with a fading
// neighbour, a full-screen touch area) and one frame of steering, a drag event through the pointer router
// plus the draw list. Heap allocations inside the timed loops are counted through the replaced global
// operator new and reported as allocs_per_iteration (a steady frame allocates nothing).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Sums the horizontal drag, giving the routed events a visible result without allocating anything
// itself.
class Steering : public Component, public DragHandler {
  ENGINE_COMPONENT(Steering)

 public:
  void OnDrag(const PointerEvent& e) override { offset += e.delta.x; }
  float offset = 0;
};

GameObject* Box(Scene& scene, Transform& parent, Vec2 anchor, Vec2 size) {
  GameObject* object = scene.CreateObject("box", &parent);
  object->AddComponent<UIRect>()->Pin(anchor, size);
  object->AddComponent<UIImage>()->SetCornerRadius(12);
  return object;
}

// Builds 16 objects: a panel, five cards at anchor heights 0.15 to 0.75, and two labels on each
// card. Row 3, for example, gets "LEVEL 6" and "LEVEL 7".
void Screen(Scene& scene, Transform& canvas, bool shown) {
  GameObject* panel = scene.CreateObject("panel", &canvas);
  panel->AddComponent<UIRect>()->Stretch();
  panel->AddComponent<PanelAnimator>();
  for (int row = 0; row < 5; ++row) {
    GameObject* card =
        Box(scene, panel->transform(), {0.5f, 0.15f + 0.15f * static_cast<float>(row)}, {400, 90});
    card->AddComponent<UIButton>();
    for (int i = 0; i < 2; ++i) {
      GameObject* label = scene.CreateObject("label", &card->transform());
      label->AddComponent<UIRect>()->Stretch();
      label->AddComponent<UIText>()->SetText("LEVEL " + std::to_string(row * 2 + i));
    }
  }
  // Set last, so a hidden screen is still built in full and differs from a shown one only in being
  // inactive.
  panel->SetActive(shown);
}

struct UiScene {
  UiScene() : ui(scene.System<UISystem>()) {
    ui.SetScreenSize(1080, 1920);
    GameObject* root = scene.CreateObject("canvas");
    root->AddComponent<Canvas>();
    GameObject* area = scene.CreateObject("touch area", &root->transform());
    area->AddComponent<UIRect>()->Stretch();
    area->AddComponent<UIImage>()->SetColor({1, 1, 1, 0});
    steering = area->AddComponent<Steering>();
    // Screens 0 and 1 are active, 2 and 3 inactive.
    for (int i = 0; i < 4; ++i) Screen(scene, root->transform(), i < 2);
    scene.Frame(kFrame);
    // The result is dropped: this first frame and draw list do the first-time work before a
    // benchmark starts counting allocations.
    ui.DrawList();
  }
  // Must stay declared before ui. Members are initialised in declaration order, and ui is bound to
  // a system obtained from this scene.
  Scene scene;
  UISystem& ui;
  Steering* steering;
};

void BM_DrawList(benchmark::State& state) {
  UiScene s;
  const long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(s.ui.DrawList().size());
  // The right side is evaluated before the counter entry is made, so the entry's own allocations
  // are not counted.
  state.counters["allocs_per_iteration"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["items"] = static_cast<double>(s.ui.DrawList().size());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

void BM_SteeringFrame(benchmark::State& state) {
  UiScene s;
  // Pressed once, before counting starts, and not released: the moves below use the same pointer
  // id, 1, and so continue a single drag.
  s.ui.PointerDown(1, 540, 1500);
  float x = 540;
  const long before = bench::Allocations();
  for (auto _ : state) {
    // The pointer moves on every iteration, so there is always a new drag distance. It climbs from
    // 540 to 1002, jumps back to 100, then climbs to 1003 and repeats, staying within the 1080
    // wide screen.
    x = x > 1000 ? 100 : x + 7;
    s.ui.PointerMove(1, x, 1500);
    s.scene.Frame(kFrame);
    benchmark::DoNotOptimize(s.ui.DrawList().size());
  }
  state.counters["allocs_per_iteration"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  // Uses the summed offset, so the compiler cannot drop the drag's effect as unused.
  benchmark::DoNotOptimize(s.steering->offset);
}
BENCHMARK(BM_SteeringFrame)->Unit(benchmark::kMicrosecond);

// No scene frame or draw list runs between taps, so the time is that of the tap call alone, on the
// layout left by the UiScene constructor.
void BM_Tap(benchmark::State& state) {
  UiScene s;
  const long before = bench::Allocations();
  for (auto _ : state) s.ui.Tap(540, 600);
  state.counters["allocs_per_iteration"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Tap)->Unit(benchmark::kMicrosecond);

}  // namespace
