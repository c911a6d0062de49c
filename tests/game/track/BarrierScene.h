// A bare scene for barrier motions: a barrier object with one motion component, its fields set as a data
// file would, and frames of 1/60 s with physics steps of 0.02 s.
#pragma once

#include <string>

#include "TrackObjects.h"
#include "game/track/BarrierActivator.h"
#include "game/track/BarrierMoveTransition.h"
#include "game/track/BarrierRotateTransition.h"
#include "game/track/BarrierSwingTransition.h"

namespace track_fixture {

namespace bt = Wrenfold::BarrierTransitions;

struct BarrierScene {
  explicit BarrierScene(const std::string& name) : app(name), scene(app.scene()) {}

  // A marker object, referable as "@name".
  engine::Transform& Marker(const std::string& name, engine::Vec3 position) {
    engine::GameObject* object = scene.CreateObject(name);
    object->transform().SetPosition(position);
    names.Add(name, &object->transform());
    return object->transform();
  }

  bt::BarrierActivator& Activator(engine::Vec3 position) {
    auto& activator =
        AddTrigger<bt::BarrierActivator>(scene, nullptr, "activator", position, engine::Vec3(2));
    names.Add("activator", &activator);
    return activator;
  }

  // A barrier at `position` with motion T, added inactive so that its fields are set before it wakes.
  template <class T>
  T& Barrier(engine::Vec3 position, const nlohmann::json& fields) {
    engine::GameObject* object = scene.CreateObject("barrier");
    object->SetActive(false);
    object->transform().SetPosition(position);
    T* motion = object->AddComponent<T>();
    testing_support::SetFields(*motion, fields, &names);
    object->SetActive(true);
    return *motion;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(1.0f / 60);
  }
  void Seconds(float seconds) { scene.Advance(seconds); }
  int64_t Steps() { return scene.GetClock().physicsStepCount; }

  testing_support::TestApp app;
  engine::Scene& scene;
  testing_support::Names names;
};

// The signed angle in degrees by which `q` turns about `axis`, for turns within (-180, 180].
inline float TurnAbout(engine::Quat q, engine::Vec3 axis) {
  const float angle = glm::degrees(glm::angle(q));
  if (angle < 1e-3f) return 0;
  const float sign = glm::dot(glm::axis(q), axis) < 0 ? -1.0f : 1.0f;
  return angle > 180 ? sign * (angle - 360) : sign * angle;
}

}  // namespace track_fixture
