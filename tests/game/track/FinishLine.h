// A finish built in code in the small level: the line (a wide trigger), a height marker, a finish camera, a
// confetti object, two brick templates, and multiplier boards stacked above the column. Board i covers the
// column heights 4i .. 4i + 3 (trigger boundaries half-way between bricks), so the factor of the board
// reached follows from the number of pieces.
#pragma once

#include <string>
#include <vector>

#include "TrackObjects.h"
#include "game/track/Finish.h"
#include "game/track/FinishBrik.h"
#include "game/track/Multiplier.h"

namespace track_fixture {

// Keeps a reference to the fixture, which must outlive it. Build it before pressing start, then
// call RunToTheLine, then read the bricks, boards and camera. Within the constructor, each object
// is entered in the fixture's names before SetFields looks it up by its "@" name.
struct FinishLine {
  FinishLine(testing_support::PlayerFixture& player, engine::Vec3 at, const std::vector<float>& factors,
             const char* editorBoard = nullptr)
      : f(player) {
    for (const char* name : {"brick a", "brick b"}) bricks.push_back(BrickTemplate(name));
    engine::GameObject* object = f.scene.CreateObject("finish", &f.LevelRoot());
    // Stays inactive until the fields are set, so that the finish becomes active only when it is
    // complete.
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto* line = object->AddComponent<engine::BoxCollider>();
    // With the centre raised by 2, the box stands on the finish position and reaches 4 units up.
    line->SetSize({8, 4, 1});
    line->SetCentre({0, 2, 0});
    line->SetIsTrigger(true);
    f.names.Add("finish", &object->transform());
    // The marker hangs under the level root and the confetti under the finish; both positions are
    // given in world space.
    marker = Named("height marker", at, &f.LevelRoot());
    confetti = Named("confetti", at + engine::Vec3(0, 3, 0), &object->transform());
    camera = f.scene.CreateObject("finish camera", &f.LevelRoot())->AddComponent<engine::VirtualCamera>();
    camera->SetFollow(&f.Player().transform());
    f.names.Add("finish camera", camera);
    // The boards come before the finish's fields, because `editorBoard` may name one of them.
    for (size_t i = 0; i < factors.size(); ++i) boards.push_back(Board(i, factors[i], *object));
    finish = object->AddComponent<Finish>();
    nlohmann::json fields = {{"_finishParticles", "@confetti"},
                             {"_camera", "@finish camera"},
                             {"_trackedObject", "@height marker"},
                             {"_piece", {"@brick a", "@brick b"}}};
    // Without an editor board the field is left out, so the finish keeps its own initial value.
    if (editorBoard) fields["_currentMultiplier"] = std::string("@") + editorBoard;
    testing_support::SetFields(*finish, fields, &f.names);
    object->SetActive(true);
  }

  // Runs until the player has crossed the line.
  bool RunToTheLine() {
    // Gives up after 1200 frames and then returns false. Call it only after the start: a level
    // that is not playing counts as crossed at once.
    for (int i = 0; i < 1200 && LevelManager::Default()->Playing(); ++i) f.Frame();
    return !LevelManager::Default()->Playing();
  }

  // A fresh search under the finish on each call. The templates are detached objects and do not
  // show up in it.
  std::vector<FinishBrik*> Bricks() const {
    std::vector<FinishBrik*> found;
    finish->gameObject().GetComponentsInChildren(found);
    return found;
  }
  // Relies on the brick's first child being the "mesh" object that BrickTemplate creates.
  static engine::Material* MaterialOf(const FinishBrik& brick) {
    return brick.transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>()->GetMaterial();
  }
  float LabelAlpha(size_t board) const {
    return boards[board]->GetComponent<engine::TextMesh3D>()->Color().a;
  }

  testing_support::PlayerFixture& f;
  std::vector<engine::GameObject*> bricks;
  std::vector<Multiplier*> boards;
  // Parallel to `boards`: materials[i] is the colour that boards[i] was given.
  std::vector<engine::Material*> materials;
  Finish* finish = nullptr;
  engine::Transform* marker = nullptr;
  engine::Transform* confetti = nullptr;
  engine::VirtualCamera* camera = nullptr;

 private:
  engine::Transform* Named(const std::string& name, engine::Vec3 at, engine::Transform* parent) {
    engine::GameObject* object = f.scene.CreateObject(name, parent);
    object->transform().SetPosition(at);
    f.names.Add(name, &object->transform());
    return &object->transform();
  }

  // The resources take ownership of the detached brick; the raw pointer serves for lookups and for
  // instantiating. The box is 0.9 high while layers are 1 apart, so a brick never straddles two
  // boards: at height 3 it ends at 3.45, at height 4 it begins at 3.55, and the boards meet at
  // 3.5.
  engine::GameObject* BrickTemplate(const std::string& name) {
    auto brick = engine::GameObject::CreateDetached(name);
    brick->AddComponent<FinishBrik>();
    auto* box = brick->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vec3(0.9f));
    box->SetIsTrigger(true);
    brick->CreateChild("mesh")->AddComponent<engine::MeshRenderer>();
    engine::GameObject* raw = f.resources.AddTemplate(std::move(brick));
    f.names.Add(name, raw);
    return raw;
  }

  Multiplier* Board(size_t index, float factor, engine::GameObject& finishObject) {
    const std::string name = "board " + std::to_string(index);
    auto material = std::make_unique<engine::Material>();
    material->SetName(name + " colour");
    materials.push_back(f.resources.Add(std::move(material)));
    f.names.Add(name + " colour", materials.back());
    engine::GameObject* board = f.scene.CreateObject(name, &finishObject.transform());
    // Board 1 has its centre at 5.5 and, being 4 high, spans 3.5 to 7.5, which holds the brick
    // heights 4 to 7.
    board->transform().SetLocalPosition({0, 1.5f + 4.0f * static_cast<float>(index), 0});
    board->AddComponent<engine::TextMesh3D>()->SetText("x" + std::to_string(factor));
    auto* body = board->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the board hangs where it was placed.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* box = board->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 2});
    box->SetIsTrigger(true);
    auto* multiplier = board->AddComponent<Multiplier>();
    testing_support::SetFields(*multiplier, {{"_multiplier", factor}, {"_material", "@" + name + " colour"}},
                               &f.names);
    f.names.Add(name, multiplier);
    return multiplier;
  }
};

}  // namespace track_fixture
