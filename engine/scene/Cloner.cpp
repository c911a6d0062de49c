#include "engine/scene/Cloner.h"

#include <unordered_map>

#include "engine/scene/FieldTape.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

uint64_t Key(ObjectId id) {
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

struct CloneState {
  std::unordered_map<uint64_t, Object*> copies;
  std::vector<std::pair<Component*, Component*>> pairs;
  FieldTape tape;
};

CloneState& State() {
  static CloneState state;
  return state;
}

// Empties the map entry by entry: clear() would wipe every bucket, and a level's clone leaves thousands of
// them for the small clones of the play that follow.
void Forget(std::unordered_map<uint64_t, Object*>& copies) {
  copies.erase(copies.begin(), copies.end());
}

}  // namespace

class CloneBuilder {
 public:
  static GameObject* Build(const GameObject& source, Scene* scene, Transform* parent) {
    CloneState& state = State();
    auto* copy = new GameObject(source.Name(), scene);
    copy->tag_ = source.tag_;
    copy->activeSelf_ = source.activeSelf_;
    state.copies[Key(source.Id())] = copy;
    state.copies[Key(source.transform_->Id())] = copy->transform_;
    state.pairs.emplace_back(source.transform_, copy->transform_);
    for (Component* c : source.components_) {
      if (c == source.transform_ || c->destroyed_) continue;
      Component* made = c->Type().create();
      made->object_ = copy;
      made->enabled_ = c->enabled_;
      copy->components_.push_back(made);
      state.copies[Key(c->Id())] = made;
      state.pairs.emplace_back(c, made);
    }
    if (parent) {
      copy->transform_->parent_ = parent;
      parent->children_.push_back(copy->transform_);
    }
    for (Transform* child : source.transform_->children_)
      if (!child->gameObject().destroyed_) Build(child->gameObject(), scene, copy->transform_);
    return copy;
  }

  static void Place(GameObject* root, Scene* scene, Transform* parent) {
    if (!parent && scene) scene->AddRoot(root);
  }
  static void Activate(GameObject* root) { root->UpdateActivity(); }
};

namespace {

GameObject* CloneInto(const GameObject& original, Transform* parent, const Vec3* position,
                      const Quat* rotation) {
  CloneState& state = State();
  Forget(state.copies);
  state.pairs.clear();
  Scene* scene = parent ? parent->gameObject().GetScene() : Scene::Current();
  GameObject* root = CloneBuilder::Build(original, scene, parent);

  FieldTape::Remap remap = [&state](ObjectId id) -> Object* {
    auto it = state.copies.find(Key(id));
    return it != state.copies.end() ? it->second : Object::Find(id);
  };
  for (auto& [source, copy] : state.pairs) {
    state.tape.Clear();
    state.tape.Record(*source);
    state.tape.Play(*copy, remap);
  }
  CloneBuilder::Place(root, scene, parent);
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  // Callbacks run only now that the whole copy exists; they may clone again, so keep the map apart.
  auto copies = std::move(state.copies);
  state.pairs.clear();
  CloneBuilder::Activate(root);
  state.copies = std::move(copies);
  return root;
}

}  // namespace

GameObject* Cloner::Clone(const GameObject& original, Transform* parent) {
  return CloneInto(original, parent, nullptr, nullptr);
}

GameObject* Cloner::Clone(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  return CloneInto(original, parent, &position, &rotation);
}

Object* Cloner::CopyOf(const Object& part) {
  auto& copies = State().copies;
  auto it = copies.find(Key(part.Id()));
  return it != copies.end() ? it->second : nullptr;
}

}  // namespace engine
