/*
 * Hands out the start, physics-step and frame callbacks and destroys objects in two stages. Track
 * queues a component for the start pass and puts it on the step and frame lists once it has
 * started; the component stores its place in each list, so Untrack can empty that slot at once,
 * and Compact closes the gaps before a later pass. Destroying runs the callbacks and releases the
 * ids right away, while the memory waits in a queue for FlushDestroyed, so pointers held further
 * up the call stack stay valid until then.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
Scene* g_current = nullptr;
}  // namespace

Scene::Scene() : previous_(g_current) {
  g_current = this;
}

Scene::~Scene() {
  while (!roots_.empty()) Destroy(roots_.back());
  // Objects and components are freed while the systems still exist; the phase lists hold bare
  // pointers into systems_, so they are emptied before it.
  FlushDestroyed();
  for (auto& list : phaseLists_) list.clear();
  systems_.clear();
  g_current = previous_;
}

void Scene::ListSystem(FrameSystem* system) {
  for (int phase = 0; phase < kFramePhaseCount; ++phase)
    if (system->TakesPart(static_cast<FramePhase>(phase))) phaseLists_[phase].push_back(system);
}

Scene* Scene::Current() {
  return g_current;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto* object = new GameObject(std::move(name), this);
  if (parent) {
    object->transform_->parent_ = parent;
    parent->children_.push_back(object->transform_);
  } else {
    AddRoot(object);
  }
  if (!GoesWithParent(object)) object->UpdateActivity();
  return object;
}

void Scene::AddRoot(GameObject* object) {
  roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
  std::erase(roots_, object);
}

void Scene::Frame(float deltaTime) {
  FrameLoop::Run(*this, deltaTime);
}

void Scene::Advance(float seconds, float frameTime) {
  double end = clock_.realTime + seconds - 1e-6;
  while (clock_.realTime < end) Frame(frameTime);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  DestroyTree(object);
  if (Transform* parent = object->transform_->parent_) {
    std::erase(parent->children_, object->transform_);
    object->transform_->parent_ = nullptr;
  } else {
    RemoveRoot(object);
  }
  // Only the top of the tree is queued: its destructor deletes the descendants through children_.
  destroyedObjects_.push_back(object);
}

void Scene::Destroy(GameObject* object, float seconds) {
  if (!object || object->destroyed_) return;
  delayed_.push_back({Ref<GameObject>(object), clock_.time + seconds});
}

void Scene::DestroyTree(GameObject* object) {
  // Set first, so that a callback which destroys, deactivates or reparents this object finds it
  // destroyed and changes nothing.
  object->destroyed_ = true;
  // A copy, because callbacks may change the real list; the subtrees go before the object's own
  // components, last child first.
  std::vector<Transform*> children = object->transform_->children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // A callback may have moved a child away (it lives on) or destroyed it already.
    GameObject& child = (*it)->gameObject();
    if ((*it)->parent_ == object->transform_ && !child.destroyed_) DestroyTree(&child);
  }
  // By index: a callback may add a component, which is destroyed as it comes.
  for (size_t i = 0; i < object->components_.size(); ++i) DestroyComponentNow(object->components_[i]);
  object->activeInHierarchy_ = false;
  object->ReleaseId();
}

bool Scene::GoesWithParent(GameObject* object) {
  Transform* parent = object->transform_->parent_;
  if (!parent || !parent->gameObject().destroyed_) return false;
  DestroyTree(object);
  return true;
}

void Scene::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  if (c->live_) {
    Untrack(c);
    c->live_ = false;
    c->OnDisable();
  }
  Untrack(c);
  routines_.StopAll(*c);
  if (c->created_) c->OnDestroy();
  routines_.StopAll(*c);
  c->ReleaseId();
}

namespace {
// Room for `count` items, grown by doubling so that many small asks stay cheap.
void MakeRoom(std::vector<Component*>& list, std::size_t count) {
  if (list.capacity() < count) list.reserve(std::max(count, 2 * list.capacity()));
}
}  // namespace

void Scene::Track(Component* c) {
  const ComponentType& type = c->Type();
  if (!c->started_) {
    if (c->startIndex_ < 0) {
      c->startIndex_ = static_cast<int>(pendingStart_.size());
      pendingStart_.push_back(c);
      // The start pass moves it to the frame lists, often in a frame that makes nothing: room now.
      if (type.hasFrame) MakeRoom(frameList_, frameList_.size() + pendingStart_.size());
      if (type.hasPhysicsStep) MakeRoom(stepList_, stepList_.size() + pendingStart_.size());
    }
    return;
  }
  if (type.hasFrame && c->frameIndex_ < 0) {
    c->frameIndex_ = static_cast<int>(frameList_.size());
    frameList_.push_back(c);
  }
  if (type.hasPhysicsStep && c->stepIndex_ < 0) {
    c->stepIndex_ = static_cast<int>(stepList_.size());
    stepList_.push_back(c);
  }
}

void Scene::Untrack(Component* c) {
  if (c->startIndex_ >= 0) {
    // The slot is emptied, not erased, so that the indices of the other components stay true and a
    // pass under way can go on over it.
    pendingStart_[c->startIndex_] = nullptr;
    c->startIndex_ = -1;
  }
  if (c->frameIndex_ >= 0) {
    frameList_[c->frameIndex_] = nullptr;
    c->frameIndex_ = -1;
    frameDirty_ = true;
  }
  if (c->stepIndex_ >= 0) {
    stepList_[c->stepIndex_] = nullptr;
    c->stepIndex_ = -1;
    stepDirty_ = true;
  }
}

void Scene::Compact(std::vector<Component*>& list, int Component::*index, bool& dirty) {
  if (!dirty) return;
  size_t out = 0;
  // Writes never overtake reads, as out only counts the entries kept: [A, null, B] becomes [A, B]
  // and B's index goes from 2 to 1.
  for (Component* c : list) {
    if (!c) continue;
    c->*index = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
  dirty = false;
}

void Scene::RunStartPass() {
  // The size is read anew each time, so a component queued by an OnBegin starts in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    pendingStart_[i] = nullptr;
    c->startIndex_ = -1;
    // Must come before Track, which would otherwise queue the component for another start.
    c->started_ = true;
    Track(c);
    c->OnBegin();
  }
  pendingStart_.clear();
}

void Scene::RunPhysicsCallbacks() {
  Compact(stepList_, &Component::stepIndex_, stepDirty_);
  // The count is taken beforehand, so components added during the pass wait for the next one;
  // those removed leave null slots that are skipped.
  const size_t count = stepList_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = stepList_[i]) c->OnPhysicsStep();
}

void Scene::RunFrameCallbacks() {
  Compact(frameList_, &Component::frameIndex_, frameDirty_);
  const size_t count = frameList_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = frameList_[i]) c->OnFrame();
}

void Scene::RunDueDestructions() {
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].due <= clock_.time + 1e-5 || !delayed_[i].object) {
      // The entry is taken out before Destroy, whose callbacks may add to delayed_; the last entry
      // fills the gap, so i stays to look at it next.
      GameObject* object = delayed_[i].object.Get();
      delayed_[i] = delayed_.back();
      delayed_.pop_back();
      Destroy(object);
    } else {
      ++i;
    }
  }
}

void Scene::FlushDestroyed() {
  std::vector<GameObject*> objects;
  // Swapped out first, so that whatever the destructors queue waits for the next flush instead of
  // changing the list being walked.
  objects.swap(destroyedObjects_);
  for (GameObject* object : objects) delete object;
  std::vector<Component*> components;
  components.swap(destroyedComponents_);
  for (Component* c : components) delete c;
}

void Scene::NotifyQuit() {
  std::vector<Component*> all;
  for (GameObject* root : roots_) root->GetComponentsInChildren<Component>(all, true);
  // Held as refs, because one OnQuit may destroy components later in the list.
  std::vector<Ref<Component>> refs(all.begin(), all.end());
  for (Ref<Component>& ref : refs)
    if (Component* c = ref.Get(); c && c->created_) c->OnQuit();
}

void Destroy(GameObject* object) {
  if (object && object->GetScene()) object->GetScene()->Destroy(object);
}

void Destroy(GameObject* object, float seconds) {
  if (object && object->GetScene()) object->GetScene()->Destroy(object, seconds);
}

}  // namespace engine
