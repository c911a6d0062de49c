// A scene to run tweens in, and two small components for them to drive.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/TestApp.h"

namespace tween_test {

// A value and a colour with getters and setters, as a UI text or a camera's noise gain has them.
struct Gauge : engine::Component {
  ENGINE_COMPONENT(Gauge)
  float value = 0;
  engine::Color color{1, 0, 0, 0};
  int completions = 0;
  void Complete() { ++completions; }

  engine::Tween To(float to, float duration) {
    return engine::TweenFloat(
        this, [this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
};

// Moves its object along X every frame, as the spline follower moves the player.
struct Mover : engine::Component {
  ENGINE_COMPONENT(Mover)
  void OnFrame() override {
    engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x + 1, p.y, p.z});
  }
};

struct TweenTest : testing::Test {
  testing_support::TestApp app{"tweens"};
  engine::Scene& scene = app.scene();

  engine::Transform& Object(const std::string& name = "object", engine::Transform* parent = nullptr) {
    return scene.CreateObject(name, parent)->transform();
  }
  Gauge& MakeGauge() { return *scene.CreateObject("gauge")->AddComponent<Gauge>(); }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) scene.Frame(dt);
  }
  int Running() { return scene.System<engine::TweenSystem>().RunningCount(); }
};

}  // namespace tween_test
