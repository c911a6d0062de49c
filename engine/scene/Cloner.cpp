#include "engine/scene/Cloner.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/FieldTape.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Index in the high half, generation in the low: index 3 with generation 2 gives 3 * 2^32 + 2, so
// the same index with another generation does not match.
uint64_t Key(ObjectId id) {
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// The copies by their originals' keys, in the order they were made while the copy is built, then sorted for
// the look-ups: a clone's map is filled once and read many times, and a vector keeps its room between clones.
using CopyMap = std::vector<std::pair<uint64_t, Object*>>;

struct CloneState {
  CopyMap copies;
  std::vector<std::pair<Component*, Component*>> pairs;
  FieldTape tape;
};

CloneState& State() {
  static CloneState state;
  return state;
}

Object* CopyIn(const CopyMap& copies, ObjectId id) {
  const uint64_t key = Key(id);
  const auto it = std::lower_bound(copies.begin(), copies.end(), key,
                                   [](const auto& entry, uint64_t k) { return entry.first < k; });
  return it != copies.end() && it->first == key ? it->second : nullptr;
}

}  // namespace

class CloneBuilder {
 public:
  static GameObject* Build(const GameObject& source, Scene* scene, Transform* parent) {
    CloneState& state = State();
    auto* copy = new GameObject(source.Name(), scene);
    copy->tag_ = source.tag_;
    copy->activeSelf_ = source.activeSelf_;
    state.copies.emplace_back(Key(source.Id()), copy);
    state.copies.emplace_back(Key(source.transform_->Id()), copy->transform_);
    state.pairs.emplace_back(source.transform_, copy->transform_);
    for (Component* c : source.components_) {
      // The copy's transform came with its GameObject and is paired above, so it is not created
      // again.
      if (c == source.transform_ || c->destroyed_) continue;
      Component* made = c->Type().create();
      made->object_ = copy;
      made->enabled_ = c->enabled_;
      copy->components_.push_back(made);
      state.copies.emplace_back(Key(c->Id()), made);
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

  // The whole copy is built before its root joins the parent, so a parent inside the original is copied as
  // it was, without the copy under it.
  static void Place(GameObject* root, Scene* scene, Transform* parent) {
    if (parent) {
      root->transform_->parent_ = parent;
      parent->children_.push_back(root->transform_);
      root->transform_->MarkDirty();  // its fields were played while it had no parent
    } else if (scene) {
      scene->AddRoot(root);
    }
  }
  static void Activate(GameObject* root, Scene* scene) {
    if (!scene || !scene->GoesWithParent(root)) root->UpdateActivity();
  }
};

namespace {

GameObject* CloneInto(const GameObject& original, Transform* parent, const Vec3* position,
                      const Quat* rotation) {
  CloneState& state = State();
  state.copies.clear();
  state.pairs.clear();
  Scene* scene = parent ? parent->gameObject().GetScene() : Scene::Current();
  GameObject* root = CloneBuilder::Build(original, scene, nullptr);
  std::sort(state.copies.begin(), state.copies.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  FieldTape::Remap remap = [&state](ObjectId id) -> Object* {
    Object* copy = CopyIn(state.copies, id);
    return copy ? copy : Object::Find(id);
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
  CloneBuilder::Activate(root, scene);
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

// Null when the part was not in the last cloned tree. The next clone clears the map, so ask before
// then.
Object* Cloner::CopyOf(const Object& part) {
  return CopyIn(State().copies, part.Id());
}

}  // namespace engine
