// A small level built in code around a small player, run through the engine loop: a straight track with its
// spline follower, the player (six stages, chained slots, detail slots), and around the level the managers
// the player talks to (level manager, state machine with bare panels, camera controller with one track
// camera, sound manager on the recording backend) and a steering area on a UI canvas.
//
// The small player, in the classic fill order (slot objects are named "<stage> <index>", detail slots
// "<stage> detail <index>", all direct children of the player root):
//   | stage     | slots | details | links                      |
//   | Head      | 2     | 2       | back link 1 -> 0           |
//   | RightHand | 3     | 0       | chain 0 -> 1 -> 2          |
//   | LeftHand  | 3     | 0       | fork 0 -> [1, 2]           |
//   | Body      | 4     | 1       | collider on the seat's child |
//   | RightLeg  | 1     | 0       |                            |
//   | LeftLeg   | 2     | 0       |                            |
// The back link lets a slot without a piece point at one that has a piece (the head fills 0 before 1).
// Every slot is its own seat (a trigger box on the player's kinematic body), scaled 0.5; the piece model
// template is scaled 2 and carries a rigid body and a spinning first child.
//
//   testing_support::PlayerFixture f("my-test", {.startParts = 3});
//   f.PressStart();                        // what the start button does
//   f.PlaceItem(f.SeatPosition(BodyPart::Head, 0), 2);
//   f.Frames(2);                           // the contact collects the item
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/body/AdditionalDetails.h"
#include "game/body/Part.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/camera/CameraControls.h"
#include "game/camera/CameraTrackedObject.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelSettings.h"
#include "game/core/MainData.h"
#include "game/core/MoneyManager.h"
#include "game/core/ProcessorDeferredOperation.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerCollisions.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TouchManager.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"
#include "game/ui/CollectText.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"
#include "support/Fields.h"
#include "support/TestApp.h"

namespace testing_support {

using json = nlohmann::json;

// One row of the small player. Both numbers are counts, so the objects of a stage are numbered
// from 0 to count - 1.
struct StageShape {
  BodyPart part;
  int slots;
  int details;
};
// The row order becomes the order of the "_steps" list, so moving a row changes the fill order the
// body is given. The rows add up to 15 slots and 3 details.
inline constexpr StageShape kSmallPlayer[] = {{BodyPart::Head, 2, 2},     {BodyPart::RightHand, 3, 0},
                                              {BodyPart::LeftHand, 3, 0}, {BodyPart::Body, 4, 1},
                                              {BodyPart::RightLeg, 1, 0}, {BodyPart::LeftLeg, 2, 0}};

// The settings asset's values, and the level's shape.
struct PlayerSettings {
  int startParts = 0;
  float moveSpeed = 9;
  float slideRatio = 1.5f;
  float splineWidth = 2.5f;
  float shakeAmplitude = 1;
  float shakeFrequency = 1;
  float shakeDuration = 0.3f;
  float trackLength = 300;
  // When this is set, trackLength is ignored.
  std::vector<engine::Vec3> trackPoints;  // empty: a straight track of trackLength along +z
  float startDistance = 5;
  bool playerBeforeFollower = false;  // the player's object comes first in the level, and wakes first
  // The UI system and the touch area's rect both take this size; they have to agree for the area
  // to cover the screen.
  int screenWidth = 540;
  int screenHeight = 960;
};

// The clips of PlayerAnimation are assets named after its fields without the underscore ("head", "rightHand",
// ..., "finishDance", "flip", "fall", "fly").
inline constexpr const char* kPlayerClips[] = {"head",           "rightHand",      "leftHand",
                                               "twoHands",       "rightLeg",       "leftLeg",
                                               "twoLegs",        "finishOnlyHead", "finishRightHand",
                                               "finishLeftHand", "finishTwoHands", "finishDance",
                                               "flip",           "fall",           "fly"};
// The sound manager's clips are assets of these names.
inline constexpr const char* kSoundClips[] = {"damage",     "collect", "fall", "scream",
                                              "jumpScream", "jump",    "win",  "lose"};

// Indexes the name table without a range check, so `part` must be a named value. The same text
// serves as the "_bodyPart" value in the field lists.
inline const char* StageName(BodyPart part) {
  return engine::EnumNames<BodyPart>::names[static_cast<int>(part)];
}
// Gives both the object's name and, with "@" in front, the reference to it, so creation, links and
// lookups all have to go through here.
inline std::string SlotName(BodyPart part, int index) {
  return std::string(StageName(part)) + " " + std::to_string(index);
}
inline std::string DetailName(BodyPart part, int index) {
  return std::string(StageName(part)) + " detail " + std::to_string(index);
}

// Owns the test app and builds the whole setup in its constructor; tests then place items or a
// finish, step frames and read the result through the accessors. References between objects go
// through `names`: an object is registered when it is made and found later by its "@name".
class PlayerFixture {
 public:
  // The order matters, because a reference resolves only once its target is registered: templates
  // use the clips, the managers use the "tracked object" template and the sounds, and the level
  // manager needs levelTemplate. The closing frame runs the loop once before the test gets
  // control.
  explicit PlayerFixture(const std::string& name, PlayerSettings settings = {})
      : settings_(settings), app(name), scene(app.scene()), resources(app.app.GetResources()) {
    scene.System<engine::UISystem>().SetScreenSize(settings.screenWidth, settings.screenHeight);
    MakeAssets();
    MakeTemplates();
    MakeManagers();
    MakeLevelManager();
    Frame();
  }

  // One frame of 1/60 s; the physics steps that fall into it run inside it.
  void Frame() { scene.Frame(1.0f / 60); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(float seconds) { scene.Advance(seconds); }

  // What the start screen's button does for the run: the follow speed, state Play, and Playing.
  void PressStart() {
    // The run's speed comes from this call; settings_.moveSpeed goes into the MainData asset
    // instead.
    Movement().SetMoveSpeed(false, 5);
    UIManager::Default()->SetCurState(UIManager::State::Play);
    LevelManager::Default()->SetPlaying(true);
  }

  // Looks the player up on each call, so it follows a rebuilt level, while a reference kept from
  // before the rebuild does not. The pointer is not checked: a player has to exist.
  PlayerBase& Player() const { return *PlayerBase::Default(); }
  PlayerCollectionSystem& Body() const { return *Player().CollectionSystem(); }
  PlayerMovement& Movement() const { return *Player().Movement(); }
  PlayerAnimation& Animation() const { return *Player().Animation(); }
  engine::AnimationPlayer& Animator() const { return *Player().GetComponent<engine::AnimationPlayer>(); }
  engine::CapsuleCollider& Capsule() const { return *Player().GetComponent<engine::CapsuleCollider>(); }
  engine::SplineFollower& Follower() const { return *Movement().SplineFollower(); }
  // The touch manager sits on the canvas and not under the level root, so one stored pointer is
  // enough.
  TouchManager& Touch() const { return *touch_; }
  engine::Transform& LevelRoot() const { return LevelSettings::Default()->transform(); }

  // Finds the slot by its name under the player root and uses the result unchecked, so `index`
  // must be below the stage's slot count in kSmallPlayer.
  PieceOfBodyPart& Slot(BodyPart part, int index) const {
    return *Player().transform().Find(SlotName(part, index))->GetComponent<PieceOfBodyPart>();
  }
  AdditionalDetails& Detail(BodyPart part, int index) const {
    return *Player().transform().Find(DetailName(part, index))->GetComponent<AdditionalDetails>();
  }
  // A world position that moves along with the player. Read it just before placing an item, since
  // a value from earlier frames may lie behind the seat.
  engine::Vec3 SeatPosition(BodyPart part, int index) const {
    return Slot(part, index).transform().Position();
  }
  // The step of a body part in the body's current order.
  const Step& StepOf(BodyPart part) const {
    // Searches by body part instead of using the row of kSmallPlayer, because the body's current
    // order need not be the order it was built with.
    for (const Step& step : Body().Steps())
      if (step.GetBodyPart() == part) return step;
    // There is no step to return a reference to, so a wrong part ends the test here.
    throw std::logic_error("the body has no step for this part");
  }
  // The body parts in the body's current fill order.
  std::vector<BodyPart> Order() const {
    std::vector<BodyPart> order;
    for (const Step& step : Body().Steps()) order.push_back(step.GetBodyPart());
    return order;
  }

  // A collectible item of `count` pieces with a trigger box of `size` at a world position in the level.
  Part& PlaceItem(engine::Vec3 position, int count = 1, engine::Vec3 size = engine::Vec3(0.4f)) {
    // The item hangs under the level root, so CountInLevel("item") and InLevel("item") find it.
    engine::GameObject* item = scene.CreateObject("item", &LevelRoot());
    // Sets the world position after parenting, so the item lands at `position` wherever the level
    // root stands.
    item->transform().SetPosition(position);
    auto* box = item->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* part = item->AddComponent<Part>();
    // The effect and text references name templates registered by MakeTemplates; a name that does
    // not resolve fails the test.
    SetFields(*part,
              {{"addedCount", count}, {"_particles", {"@collect effect"}}, {"_collectText", "@collect text"}},
              &names);
    return *part;
  }

  // A finish line across the track at `distance` along it, with two brick templates ("brick") and a height
  // marker ("finish marker", a child of the finish).
  Finish& PlaceFinish(float distance) {
    // The distance is used as plain z, which matches the distance along the track only for the
    // straight default track from the origin. With trackPoints that bend, the line stands
    // elsewhere.
    engine::GameObject* line = scene.CreateObject("finish", &LevelRoot());
    line->transform().SetPosition({0, 0, distance});
    auto* box = line->AddComponent<engine::BoxCollider>();
    // With the centre one unit up, the box reaches from 4 left to 4 right of the line, from y -1
    // to y 3, and 0.25 to either side in z.
    box->SetSize({8, 4, 0.5f});
    box->SetCentre({0, 1, 0});
    box->SetIsTrigger(true);
    // Registered before the fields are set. A second finish binds the name to its own marker, and
    // the first keeps the marker it has already resolved.
    names.Add("finish marker", scene.CreateObject("finish marker", &line->transform()));
    // The brick template is made at the first finish and shared by later ones, so resources and
    // names receive it once.
    if (!brick_) {
      brick_ = AddTemplate(engine::GameObject::CreateDetached("brick"));
      brick_->AddComponent<engine::MeshRenderer>();
    }
    auto* finish = line->AddComponent<Finish>();
    // Both entries of "_piece" name the same template, so the list has two elements but one kind
    // of brick.
    SetFields(*finish, {{"_trackedObject", "@finish marker"}, {"_piece", {"@brick", "@brick"}}}, &names);
    return *finish;
  }

  // Clip names of every sound started so far, in order.
  std::vector<std::string> Sounds() {
    // The list covers the whole run so far. To check a single action, compare the counts before
    // and after it.
    std::vector<std::string> clips;
    for (const auto& voice : engine::AudioSystem::Of(scene).Recording()->Played())
      clips.push_back(voice.clip);
    return clips;
  }
  int SoundCount(const std::string& clip) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& played : Sounds()) count += played == clip;
    return count;
  }
  // Objects of this name directly under the level root (clones keep their template's name).
  int CountInLevel(const std::string& name) const {
    int count = 0;
    // Looks at direct children only; an object nested deeper, such as a finish marker under its
    // finish, is not counted.
    for (engine::Transform* child : LevelRoot().Children()) count += child->gameObject().Name() == name;
    return count;
  }
  std::vector<engine::Transform*> InLevel(const std::string& name) const {
    std::vector<engine::Transform*> found;
    for (engine::Transform* child : LevelRoot().Children())
      if (child->gameObject().Name() == name) found.push_back(child);
    return found;
  }
  engine::VirtualCamera& TrackCamera() const { return *camera_; }
  // Needs a clip to be current, as the chain of pointers is not checked. The result is an asset
  // name such as "rightHand", without the "clip " prefix used for references.
  const std::string& ClipPlaying() const { return Animator().Current()->Clip()->Name(); }

  PlayerSettings settings_;
  // Must stay declared above `scene` and `resources`: members are initialised in declaration
  // order, and both references are taken from it.
  TestApp app;
  engine::Scene& scene;
  engine::Resources& resources;
  // Holds plain pointers and owns nothing. For the level's parts, such as "track" or "Head 0", it
  // gives the template's objects, not those of a level running in the scene; use the accessors for
  // the latter.
  Names names;
  engine::LogCapture log;
  // Templates, for tests that want to change them before the level is rebuilt.
  engine::GameObject* levelTemplate = nullptr;
  engine::GameObject* pieceModel = nullptr;
  engine::GameObject* detailModel = nullptr;
  engine::GameObject* hitEffect = nullptr;
  engine::GameObject* collectTextTemplate = nullptr;

 private:
  // An asset in the resources, named `name` there and `reference` (default: `name`) for reference fields.
  template <class T>
  T* AddAsset(const std::string& name, std::unique_ptr<T> asset, const std::string& reference = "") {
    // `name` and `reference` differ where names would collide: "fall" is both an animation clip
    // and a sound, and "head" is both a clip and the player's child. Names keeps one object per
    // name, so the clips are registered as "clip fall" and "clip head".
    asset->SetName(name);
    // The unique_ptr is empty after the move, so the pointer returned by the resources is the one
    // to register.
    T* raw = resources.Add(std::move(asset));
    names.Add(reference.empty() ? name : reference, raw);
    return raw;
  }
  // The resources take ownership, and the root's own name becomes its reference name, so it must
  // be set before this call.
  engine::GameObject* AddTemplate(std::unique_ptr<engine::GameObject> root) {
    engine::GameObject* raw = resources.AddTemplate(std::move(root));
    names.Add(raw->Name(), raw);
    return raw;
  }
  // Registers the child under its bare name, so names must be unique across the setup; a repeated
  // name silently takes over later references. The position is relative to the parent.
  engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec3 position) {
    engine::GameObject* child = parent.CreateChild(name);
    child->transform().SetLocalPosition(position);
    names.Add(name, child);
    return child;
  }

  void MakeAssets() {
    auto data = std::make_unique<MainData>();
    // The keys are the asset's field names; a value that does not fit its field fails the test.
    SetFields(*data, {{"_startPartsCount", settings_.startParts},
                      {"_moveSpeed", settings_.moveSpeed},
                      {"_slideRatio", settings_.slideRatio},
                      {"_splineWidth", settings_.splineWidth},
                      {"_shakeAmplitude", settings_.shakeAmplitude},
                      {"_shakeFrequency", settings_.shakeFrequency},
                      {"_shakeDuration", settings_.shakeDuration}});
    AddAsset("MainData", std::move(data));
    for (const char* clip : kPlayerClips)
      AddAsset(clip, std::make_unique<engine::AnimationClip>(clip, 1.0f, true), std::string("clip ") + clip);
    // 4410 zero samples at 44100 per second on one channel make a tenth of a second of silence.
    for (const char* clip : kSoundClips)
      AddAsset(clip, std::make_unique<engine::AudioClip>(clip, std::vector<int16_t>(4410), 44100, 1));
  }

  // Emission takes half of `seconds` and a particle's life the other half, so the last particle
  // ends at about `seconds`: for 1.0, half a second of each. The object then destroys itself.
  static engine::GameObject* Effect(engine::GameObject& root, float seconds) {
    auto* effect = root.AddComponent<engine::ParticleEffect>();
    effect->SetBurst(4);
    effect->SetDuration(seconds * 0.5f);
    effect->SetLifetime(seconds * 0.5f);
    effect->SetDestroyWhenDone(true);
    return &root;
  }

  void MakeTemplates() {
    for (const char* name : {"hit effect", "death effect", "collect effect", "pop effect"}) {
      auto root = engine::GameObject::CreateDetached(name);
      Effect(*root, 1.0f);
      engine::GameObject* raw = AddTemplate(std::move(root));
      // The conversion to std::string makes this compare the text; two char pointers would compare
      // addresses.
      if (std::string(name) == "hit effect") hitEffect = raw;
    }
    // The models and effects come before Level(), whose slots and details refer to them by name.
    pieceModel = AddTemplate(Model("piece model"));
    detailModel = AddTemplate(Model("detail model"));
    auto tracked = engine::GameObject::CreateDetached("tracked object");
    tracked->AddComponent<CameraTrackedObject>();
    AddTemplate(std::move(tracked));
    MakeCollectText();
    // Stays last, because building the level resolves references to nearly everything registered
    // above.
    levelTemplate = AddTemplate(Level());
  }

  void MakeCollectText() {
    auto text = engine::GameObject::CreateDetached("collect text");
    text->AddComponent<engine::TextMesh3D>();
    text->AddComponent<CollectText>();
    collectTextTemplate = AddTemplate(std::move(text));
  }

  // The collider is 0.2 in the model's own units, which the root's scale of 2 turns into 0.4. The
  // mesh sits on the child, so the root carries the physics and the child the visible part.
  static std::unique_ptr<engine::GameObject> Model(const std::string& name) {
    auto model = engine::GameObject::CreateDetached(name);
    model->transform().SetLocalScale(engine::Vec3(2));
    model->AddComponent<engine::Rigidbody>();
    model->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.2f));
    model->CreateChild("spin")->AddComponent<engine::MeshRenderer>();
    return model;
  }

  std::unique_ptr<engine::GameObject> Level() {
    auto level = engine::GameObject::CreateDetached("level");
    level->AddComponent<LevelSettings>();
    engine::GameObject* track = Child(*level, "track", {0, 0, 0});
    std::vector<engine::Vec3> points = settings_.trackPoints;
    // The default track has its middle point at half the length: for 300 the points lie at z 0,
    // 150 and 300.
    if (points.empty())
      points = {{0, 0, 0}, {0, 0, settings_.trackLength * 0.5f}, {0, 0, settings_.trackLength}};
    // The spline component must exist before the follower's "path" field is set, since "@track"
    // names the object and is resolved to the component on it.
    track->AddComponent<engine::SplinePath>()->SetPoints(points);
    // Child order decides which object wakes first, so the player is built either here or after
    // the follower, never twice.
    if (settings_.playerBeforeFollower) BuildPlayer(*level);
    engine::GameObject* follower = Child(*level, "follower", {0, 0, 0});
    auto* follow = follower->AddComponent<engine::SplineFollower>();
    SetFields(*follow, {{"path", "@track"}}, &names);
    follow->SetStartDistance(settings_.startDistance);
    if (!settings_.playerBeforeFollower) BuildPlayer(*level);
    return level;
  }

  void BuildPlayer(engine::GameObject& level) {
    engine::GameObject* player = Child(level, "player", {0, 0, 0});
    // Registers "head" for the "_head" reference below. It is separate from the slots "Head 0" and
    // "Head 1", as names are case-sensitive.
    engine::GameObject* head = Child(*player, "head", {0, 2.2f, 0});
    (void)head;
    auto* body = player->AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code and not by forces, so contacts and gravity cannot push the
    // player off the track.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = player->AddComponent<engine::CapsuleCollider>();
    capsule->SetCentre({0, 1, 0});
    capsule->SetRadius(0.4f);
    player->AddComponent<engine::AnimationPlayer>();
    SetFields(*player->AddComponent<PlayerBase>(), {{"_head", "@head"}}, &names);
    player->AddComponent<PlayerMovement>();
    json clips;
    // Builds pairs such as "_head" and "@clip head"; the prefix keeps the clip apart from the
    // child object "head".
    for (const char* clip : kPlayerClips) clips[std::string("_") + clip] = std::string("@clip ") + clip;
    SetFields(*player->AddComponent<PlayerAnimation>(), clips, &names);
    // The five values all differ, so a resulting position shows which of them was applied.
    SetFields(*player->AddComponent<PlayerCollisions>(), {{"_onlyHeadZ", 0.0},
                                                          {"_oneHandZ", 0.1},
                                                          {"_twoHandsZ", 0.2},
                                                          {"_oneLegZ", 0.3},
                                                          {"_twoLegsZ", 0.4}});
    auto* collection = player->AddComponent<PlayerCollectionSystem>();
    json steps = json::array();
    for (const StageShape& stage : kSmallPlayer) {
      json parts = json::array(), details = json::array();
      // These are only strings for now; they are resolved when the collection's fields are set at
      // the end, after all slots and details exist.
      for (int i = 0; i < stage.slots; ++i) parts.push_back("@" + SlotName(stage.part, i));
      for (int i = 0; i < stage.details; ++i) details.push_back("@" + DetailName(stage.part, i));
      for (int i = 0; i < stage.slots; ++i) AddSlot(*player, stage.part, i);
      for (int i = 0; i < stage.details; ++i) AddDetail(*player, stage.part, i);
      steps.push_back(
          {{"_bodyPart", StageName(stage.part)}, {"_parts", parts}, {"_additionalDetails", details}});
    }
    // Links need a second pass because a slot may point at a later one: "RightHand 0" names
    // "RightHand 1", which does not exist yet while slot 0 is being added.
    for (const StageShape& stage : kSmallPlayer)
      for (int i = 0; i < stage.slots; ++i) LinkSlot(*player, stage.part, i);
    SetFields(
        *collection,
        {{"_steps", steps}, {"_particlesOnDestroy", {"@hit effect"}}, {"_particleOnDeath", "@death effect"}},
        &names);
  }

  // Gives a seat's position relative to the player root, with the right side at positive x and
  // higher indices lower down on the arms and the left leg.
  static engine::Vec3 SeatOffset(BodyPart part, int index) {
    float i = static_cast<float>(index);
    switch (part) {
      case BodyPart::Head:
        // Index 0 lies at x -0.2 and index 1 at x 0.2.
        return {-0.2f + 0.4f * i, 2.2f, 0};
      case BodyPart::RightHand:
        return {0.7f, 1.8f - 0.3f * i, 0};
      case BodyPart::LeftHand:
        return {-0.7f, 1.8f - 0.3f * i, 0};
      case BodyPart::Body:
        // Even indices go left and odd ones right, while the height falls by 0.15 per index: slot
        // 0 is at (-0.15, 1.6) and slot 3 at (0.15, 1.15).
        return {-0.15f + 0.3f * static_cast<float>(index % 2), 1.6f - 0.3f * (i / 2), 0};
      case BodyPart::RightLeg:
        return {0.25f, 0.5f, 0};
      case BodyPart::LeftLeg:
        return {-0.25f, 0.8f - 0.4f * i, 0};
    }
    return {};
  }

  // Rises from 0 to 1 at half time and returns to 0, so an animation driven by it ends where it
  // began.
  static json Curve() {
    return {
        {"keys", {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}};
  }

  void AddSlot(engine::GameObject& player, BodyPart part, int index) {
    std::string name = SlotName(part, index);
    engine::GameObject* slot = Child(player, name, SeatOffset(part, index));
    // The scale also applies to the collider, including one on a child: a box of 0.5 measures 0.25
    // in the world while the player is unscaled.
    slot->transform().SetLocalScale(engine::Vec3(0.5f));
    slot->AddComponent<engine::SkinnedMeshRenderer>();
    // The torso's colliders sit on the seat's first child, the others' on the seat itself.
    engine::GameObject* holder = part == BodyPart::Body ? Child(*slot, name + " collider", {0, 0, 0}) : slot;
    auto* box = holder->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vec3(0.5f));
    box->SetIsTrigger(true);
    slot->AddComponent<PieceOfBodyPart>();
  }

  // Expects all slots to exist already, as it looks up its own slot by name and resolves the links
  // to others.
  void LinkSlot(engine::GameObject& player, BodyPart part, int index) {
    std::string name = SlotName(part, index);
    json next = json::array();
    if (part == BodyPart::Head && index == 1) next.push_back("@" + SlotName(part, 0));
    // The last slot of the chain gets an empty list, as does every slot without a rule here.
    if (part == BodyPart::RightHand && index < 2) next.push_back("@" + SlotName(part, index + 1));
    // Two strings in braces become a JSON array, not a key with a value, so slot 0 gets both
    // others as its next pieces.
    if (part == BodyPart::LeftHand && index == 0) next = {"@" + SlotName(part, 1), "@" + SlotName(part, 2)};
    // Right-hand and right-leg pieces get a direction towards +x; all others, the head and torso
    // included, get -x.
    float side = part == BodyPart::RightHand || part == BodyPart::RightLeg ? 1.0f : -1.0f;
    SetFields(*player.transform().Find(name)->GetComponent<PieceOfBodyPart>(),
              {{"_bodyPart", StageName(part)},
               {"_nextPieces", next},
               {"_animation",
                {{"_model", "@piece model"},
                 {"_rootTransform", "@" + name},
                 {"_curve", Curve()},
                 {"_direction", {side, 1, 0}}}}},
              &names);
  }

  void AddDetail(engine::GameObject& player, BodyPart part, int index) {
    std::string name = DetailName(part, index);
    // Details line up from slot 0 of their stage, 0.3 above it and 0.1 apart: "Head detail 1" is
    // at (-0.1, 2.5, 0).
    engine::Vec3 at = SeatOffset(part, 0) + engine::Vec3(0.1f * static_cast<float>(index), 0.3f, 0);
    engine::GameObject* detail = Child(player, name, at);
    detail->AddComponent<engine::MeshRenderer>();
    SetFields(*detail->AddComponent<AdditionalDetails>(),
              {{"_animation",
                {{"_model", "@detail model"},
                 {"_rootTransform", "@" + name},
                 {"_curve", Curve()},
                 {"_direction", {0, 1, 0}}}},
               {"_particles", {"@pop effect"}}},
              &names);
  }

  // Builds what lives outside the level. Objects whose components need references are kept
  // inactive until those are set, so that they do not start with empty fields.
  void MakeManagers() {
    engine::GameObject* managers = scene.CreateObject("managers");
    managers->AddComponent<ProcessorDeferredOperation>();
    scene.CreateObject("main camera")->AddComponent<engine::Camera>();

    engine::GameObject* canvas = scene.CreateObject("canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* area = scene.CreateObject("touch area", &canvas->transform());
    area->AddComponent<engine::UIRect>()->Pin(
        {0, 0}, engine::Vec2(settings_.screenWidth, settings_.screenHeight), {0, 0});
    // The alpha of 0 leaves the area invisible.
    area->AddComponent<engine::UIImage>()->SetColor({1, 1, 1, 0});
    touch_ = area->AddComponent<TouchManager>();

    engine::GameObject* ui = scene.CreateObject("ui", &canvas->transform());
    ui->SetActive(false);
    auto* manager = ui->AddComponent<UIManager>();
    for (const char* panel : {"PanelStart", "PanelPlay", "PanelLose", "PanelWin"}) {
      engine::GameObject* object = scene.CreateObject(panel, &ui->transform());
      // Registers the panel component itself instead of its object; the manager's fields below
      // resolve to it by the panel's name.
      names.Add(panel, object->AddComponent<Panel>());
    }
    SetFields(*manager,
              {{"PanelStart", "@PanelStart"},
               {"PanelPlay", "@PanelPlay"},
               {"PanelLose", "@PanelLose"},
               {"PanelWin", "@PanelWin"}},
              &names);
    // Switched on only after all four panels are bound.
    ui->SetActive(true);

    engine::GameObject* sound = scene.CreateObject("sound");
    sound->SetActive(false);
    sound->AddComponent<engine::AudioSource>();  // the effects source, found by the manager on its own object
    // The music source gets a child object and a name of its own, which keeps it apart from the
    // effects source on the manager's object.
    names.Add("music source",
              scene.CreateObject("music", &sound->transform())->AddComponent<engine::AudioSource>());
    // Plain names such as "@fall" mean the sounds here, since the animation clips are registered
    // with the "clip " prefix.
    SetFields(*sound->AddComponent<SoundManager>(),
              {{"_damage", {"@damage"}},
               {"_collect", "@collect"},
               {"_fall", "@fall"},
               {"_scream", "@scream"},
               {"_jumpScream", "@jumpScream"},
               {"_jump", "@jump"},
               {"_win", "@win"},
               {"_lose", "@lose"},
               {"_music", "@music source"}},
              &names);
    sound->SetActive(true);

    engine::GameObject* cameras = scene.CreateObject("cameras");
    cameras->SetActive(false);
    engine::GameObject* cam = scene.CreateObject("track camera 0", &cameras->transform());
    camera_ = cam->AddComponent<engine::VirtualCamera>();
    names.Add("track camera 0", camera_);
    // "_trackedObject" refers to a template in the resources, not to an object in the scene,
    // whereas the camera is a live one.
    SetFields(*cameras->AddComponent<CameraControls>(),
              {{"_cams", {"@track camera 0"}}, {"_trackedObject", "@tracked object"}}, &names);
    cameras->SetActive(true);
  }

  void MakeLevelManager() {
    engine::GameObject* holder = scene.CreateObject("levels");
    holder->SetActive(false);
    auto* levels = holder->AddComponent<LevelManager>();
    // The one level is entered while the holder is inactive, so the manager has a level to work
    // with when it is switched on.
    levels->Levels.push_back({levelTemplate, nullptr});
    holder->SetActive(true);
  }

  // Null until the first PlaceFinish. The resources own the brick, and the scene owns the two
  // objects below, which MakeManagers sets.
  engine::GameObject* brick_ = nullptr;
  TouchManager* touch_ = nullptr;
  engine::VirtualCamera* camera_ = nullptr;
};

}  // namespace testing_support
