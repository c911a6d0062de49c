// A short level for whole runs, added to the small level's template so that every build has it. Along a
// straight track (the runner starts at z 5 and runs at 9 units a second), in lanes x -1.5, 0 and +1.5:
//   | z      | what                                                                  |
//   | 15, 25 | items of three pieces each in the right lane                          |
//   | 33     | an obstacle in the left lane, from the ground to above the head       |
//   | 38, 45 | a barrier activator across the track; the sliding barrier it launches, |
//   |        | an obstacle beyond the left lane                                      |
//   | 52, 72 | a jump plate across the track and its landing marker                  |
//   | 90     | the finish line with three boards: x1.2 up to the fourth brick, x2 up |
//   |        | to the eighth, x3 above                                               |
#pragma once

#include <string>
#include <vector>

#include "game/track/BarrierActivator.h"
#include "game/track/BarrierMoveTransition.h"
#include "game/track/Finish.h"
#include "game/track/FinishBrik.h"
#include "game/track/JumpPlate.h"
#include "game/track/Multiplier.h"
#include "game/track/Obstacle.h"
#include "support/PlayerFixture.h"

namespace play_fixture {

inline constexpr float kFinishZ = 90;
inline constexpr float kBoardFactors[] = {1.2f, 2, 3};

class ShortLevel {
 public:
  explicit ShortLevel(testing_support::PlayerFixture& f) : f_(f), level_(*f.levelTemplate) {
    Item("item 1", 15);
    Item("item 2", 25);
    Trigger("obstacle", {-2, 1.5f, 33}, {1.5f, 3, 0.6f})->AddComponent<Obstacle>();
    Barrier();
    Plate();
    FinishLine();
  }

 private:
  engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition) {
    engine::GameObject* child = parent.CreateChild(name);
    child->transform().SetLocalPosition(localPosition);
    f_.names.Add(name, child);
    return child;
  }
  engine::GameObject* Trigger(const std::string& name, engine::Vec3 at, engine::Vec3 size,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject* object = Child(parent ? *parent : level_, name, at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return object;
  }
  template <class T>
  T* With(engine::GameObject* object, const nlohmann::json& fields) {
    T* component = object->AddComponent<T>();
    testing_support::SetFields(*component, fields, &f_.names);
    return component;
  }

  void Item(const std::string& name, float z) {
    With<Part>(Trigger(name, {1.5f, 1.25f, z}, {1.2f, 2.5f, 0.6f}),
               {{"addedCount", 3}, {"_particles", {"@collect effect"}}, {"_collectText", "@collect text"}});
  }

  void Barrier() {
    Trigger("activator", {0, 1.5f, 38}, {8, 3, 0.5f})
        ->AddComponent<Wrenfold::BarrierTransitions::BarrierActivator>();
    Child(level_, "barrier left", {-4.5f, 1.5f, 45});
    Child(level_, "barrier right", {-2.5f, 1.5f, 45});
    engine::GameObject* wall = Trigger("barrier", {-4.5f, 1.5f, 45}, {1, 3, 0.6f});
    wall->AddComponent<Obstacle>();
    With<Wrenfold::BarrierTransitions::BarrierMoveTransition>(wall, {{"_startOnLeftSide", false},
                                                                     {"_transitDuration", 0.5},
                                                                     {"_pauseDuration", 0.25},
                                                                     {"_leftPoint", "@barrier left"},
                                                                     {"_rightPoint", "@barrier right"},
                                                                     {"_useActivator", true},
                                                                     {"_activator", "@activator"}});
  }

  void Plate() {
    Child(level_, "landing", {0, 0, 72});
    engine::GameObject* plate = Trigger("plate", {0, 0, 52}, {8, 2, 0.5f});
    plate->GetComponent<engine::BoxCollider>()->SetCentre({0, 1, 0});
    With<JumpPlate>(plate, {{"_finishPoint", "@landing"}, {"_in", "OutQuad"}, {"_out", "InQuad"}});
  }

  void FinishLine() {
    for (const char* name : {"brick a", "brick b"}) Brick(name);
    engine::GameObject* finish = Trigger("finish", {0, 0, kFinishZ}, {8, 4, 1});
    finish->GetComponent<engine::BoxCollider>()->SetCentre({0, 2, 0});
    Child(level_, "height marker", {0, 0, kFinishZ});
    Child(*finish, "confetti", {0, 3, 0})->AddComponent<engine::ParticleEffect>();
    // Below the track cameras until the line raises it.
    With<engine::VirtualCamera>(Child(level_, "finish camera", {0, 4, kFinishZ - 8}), {{"priority", 5}});
    for (int i = 0; i < 3; ++i) Board(*finish, i);
    With<Finish>(finish, {{"_finishParticles", "@confetti"},
                          {"_camera", "@finish camera"},
                          {"_trackedObject", "@height marker"},
                          {"_piece", {"@brick a", "@brick b"}}});
  }

  void Brick(const std::string& name) {
    auto brick = engine::GameObject::CreateDetached(name);
    brick->AddComponent<FinishBrik>();
    auto* box = brick->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vec3(0.9f));
    box->SetIsTrigger(true);
    brick->CreateChild("mesh")->AddComponent<engine::MeshRenderer>();
    f_.names.Add(name, f_.resources.AddTemplate(std::move(brick)));
  }

  void Board(engine::GameObject& finish, int index) {
    const std::string name = "board " + std::to_string(index);
    auto colour = std::make_unique<engine::Material>();
    colour->SetName(name + " colour");
    f_.names.Add(name + " colour", f_.resources.Add(std::move(colour)));
    engine::GameObject* board =
        Trigger(name, {0, 1.5f + 4.0f * static_cast<float>(index), 0}, {4, 4, 2}, &finish);
    board->AddComponent<engine::TextMesh3D>()->SetText("x" + std::to_string(kBoardFactors[index]));
    auto* body = board->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    With<Multiplier>(board, {{"_multiplier", kBoardFactors[index]}, {"_material", "@" + name + " colour"}});
  }

  testing_support::PlayerFixture& f_;
  engine::GameObject& level_;
};

}  // namespace play_fixture
