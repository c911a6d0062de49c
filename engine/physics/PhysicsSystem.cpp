#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Scene&) {
  bodyChanges_.reserve(kBodyChanges);
}

PhysicsSystem* PhysicsSystem::For(const Component& component) {
  Scene* scene = component.gameObject().GetScene();
  return scene ? &scene->System<PhysicsSystem>() : nullptr;
}

// ----- registration -----

template <class T>
void PhysicsSystem::Enlist(std::vector<T*>& list, T& item) {
  item.index_ = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void PhysicsSystem::Unlist(std::vector<T*>& list, T& item) {
  T* last = list.back();
  list[item.index_] = last;
  last->index_ = item.index_;
  list.pop_back();
  item.index_ = -1;
}

void PhysicsSystem::Add(Collider& collider) {
  if (collider.handle_) return;
  collider.bodyEpoch_ = 0;  // found anew at the next step if bodies are changing now
  collider.handle_ = world_.CreateCollider(collider.LocalShape(), collider.transform().WorldMatrix(),
                                           collider.IsTrigger(), &collider);
  placings_.push_back({&collider.transform(), 0});
  // Its enter events go to every component of its object.
  receivers_.reserve(collider.gameObject().Components().size());
  Enlist(colliders_, collider);
  if (moved_.Resize(colliders_.size())) {
    WatchAll();
  } else {
    Watch(collider);
  }
  SyncCollider(collider);
}

void PhysicsSystem::Remove(Collider& collider) {
  if (!collider.handle_) return;
  world_.DestroyCollider(collider.handle_);
  collider.handle_ = {};
  const int at = collider.index_;
  const int last = static_cast<int>(colliders_.size()) - 1;
  Unwatch(collider);
  if (at != last) Unwatch(*colliders_[last]);
  placings_[at] = placings_.back();
  placings_.pop_back();
  Unlist(colliders_, collider);
  // The last collider takes the place left; a flag set for nothing only costs a look.
  moved_.Clear(last);
  if (at != last) {
    Watch(*colliders_[at]);
    moved_.Set(at);
  }
}

// A transform holds one word of flags: a second collider on it whose flag lies in another word is looked at
// in every step instead.
void PhysicsSystem::Watch(Collider& collider) {
  Transform& t = collider.transform();
  uint64_t* word = moved_.Word(collider.index_);
  const uint64_t bit = MoveFlags::BitOf(collider.index_);
  if (t.MoveBits() == 0 || t.MoveWord() == word) {
    t.WatchMoves(word, t.MoveBits() | bit);
  } else {
    unwatched_.push_back(&collider);
  }
}

void PhysicsSystem::Unwatch(Collider& collider) {
  Transform& t = collider.transform();
  uint64_t* word = moved_.Word(collider.index_);
  const uint64_t bit = MoveFlags::BitOf(collider.index_);
  if (t.MoveWord() == word && (t.MoveBits() & bit)) {
    t.WatchMoves(word, t.MoveBits() & ~bit);
  } else {
    std::erase(unwatched_, &collider);
  }
}

// After the flags moved in memory.
void PhysicsSystem::WatchAll() {
  for (Collider* collider : colliders_) collider->transform().WatchMoves(nullptr, 0);
  unwatched_.clear();
  for (Collider* collider : colliders_) Watch(*collider);
}

void PhysicsSystem::Add(Rigidbody& body) {
  if (body.handle_) return;
  const Transform& t = body.transform();
  body.handle_ = world_.CreateBody(t.Position(), t.Rotation(), body.settings_);
  body.writtenPosition_ = t.Position();
  body.writtenRotation_ = t.Rotation();
  Enlist(bodies_, body);
  bodyIndex_.Reserve(bodies_.size());
  NoteBodyChange(body);
  world_.SetVelocity(body.handle_, body.velocity_);
  world_.SetAngularVelocity(body.handle_, body.angularVelocity_);
  Sync(body);
  world_.AddImpulse(body.handle_, body.impulse_);
  world_.AddAngularImpulse(body.handle_, body.torqueImpulse_);
  body.impulse_ = body.torqueImpulse_ = Vec3(0);
}

void PhysicsSystem::Remove(Rigidbody& body) {
  if (!body.handle_) return;
  body.velocity_ = world_.Velocity(body.handle_);
  body.angularVelocity_ = world_.AngularVelocity(body.handle_);
  world_.DestroyBody(body.handle_);
  body.handle_ = {};
  Unlist(bodies_, body);
  NoteBodyChange(body);
}

void PhysicsSystem::Sync(Rigidbody& body) {
  carried_.clear();
  body.gameObject().GetComponentsInChildren(carried_);
  for (Collider* collider : carried_) {
    if (collider->handle_) SyncCollider(*collider);
  }
}

// ----- the step -----

void PhysicsSystem::NoteBodyChange(const Rigidbody& body) {
  bodyIndexStale_ = true;
  if (bodyChanges_.size() < kBodyChanges) {
    bodyChanges_.push_back(&body.transform());
  } else {
    manyBodyChanges_ = true;
  }
}

// A transform put under another parent may have brought the colliders below it under other bodies: it
// counts as a body change. Colliders that found their body before the last look are found again.
void PhysicsSystem::NoteReparents() {
  const uint64_t now = Transform::ParentChanges();
  if (now - parentsSeen_ > Transform::kReparentLog) manyBodyChanges_ = true;
  for (uint64_t change = parentsSeen_ + 1; change <= now && !manyBodyChanges_; ++change) {
    if (bodyChanges_.size() < kBodyChanges) {
      bodyChanges_.push_back(Transform::Reparented(change));
    } else {
      manyBodyChanges_ = true;
    }
  }
}

void PhysicsSystem::IndexBodies() {
  bodyIndex_.Rebuild(bodies_);
  bodyIndexStale_ = false;
  ++bodyEpoch_;
}

uint64_t PhysicsSystem::SieveBit(const Transform* t) {
  return uint64_t{1} << ((reinterpret_cast<uintptr_t>(t) * 0x9e3779b97f4a7c15u) >> 58);
}

bool PhysicsSystem::KeepsBody(Collider& collider, uint64_t lastEpoch) {
  if (manyBodyChanges_ || collider.bodyEpoch_ != lastEpoch || collider.bodyParents_ < parentsSeen_)
    return false;
  for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
    if ((bodyChangeSieve_ & SieveBit(t)) &&
        std::find(bodyChanges_.begin(), bodyChanges_.end(), t) != bodyChanges_.end())
      return false;
  }
  collider.bodyEpoch_ = bodyEpoch_;
  collider.bodyParents_ = Transform::ParentChanges();
  return true;
}

bool PhysicsSystem::KnowsBodyOf(const Collider& collider) const {
  return !bodyIndexStale_ && collider.bodyEpoch_ == bodyEpoch_ &&
         collider.bodyParents_ == Transform::ParentChanges();
}

Rigidbody* PhysicsSystem::BodyOf(Collider& collider) {
  if (bodies_.empty()) return nullptr;
  // Between steps bodies come and go in bursts (a clone, a level build): ask the objects instead.
  if (bodyIndexStale_) return collider.AttachedRigidbody();
  if (KnowsBodyOf(collider)) return collider.body_;
  Rigidbody* found = nullptr;
  for (const Transform* t = &collider.transform(); t && !found; t = t->Parent()) found = bodyIndex_.Find(t);
  collider.body_ = found;
  collider.bodyEpoch_ = bodyEpoch_;
  collider.bodyParents_ = Transform::ParentChanges();
  return found;
}

void PhysicsSystem::SyncCollider(Collider& collider) {
  Rigidbody* body = BodyOf(collider);
  world_.Attach(collider.handle_, body ? body->handle_ : BodyId{});
  PlaceInWorld(collider);
}

// A collider whose body is known was attached to it when that was found, and nothing has moved it since.
void PhysicsSystem::Follow(Collider& collider) {
  if (!KnowsBodyOf(collider)) {
    SyncCollider(collider);
    return;
  }
  PlaceInWorld(collider);
}

void PhysicsSystem::PlaceInWorld(Collider& collider) {
  Placing& placing = placings_[collider.index_];
  world_.SetPose(collider.handle_, placing.by->WorldMatrix());
  placing.stamp = placing.by->ChangeStamp();
}

// Whether any bit of the body's force or torque is set: most bodies are never pushed, and one whose bits
// are all clear holds the zeros the step would give it.
bool PhysicsSystem::Pushed(const Rigidbody& body) {
  uint64_t forceXY, torqueXY;
  uint32_t forceZ, torqueZ;
  std::memcpy(&forceXY, &body.force_.x, sizeof forceXY);
  std::memcpy(&torqueXY, &body.torque_.x, sizeof torqueXY);
  std::memcpy(&forceZ, &body.force_.z, sizeof forceZ);
  std::memcpy(&torqueZ, &body.torque_.z, sizeof torqueZ);
  return (forceXY | torqueXY | forceZ | torqueZ) != 0;
}

void PhysicsSystem::SyncBodies(float step) {
  for (Rigidbody* body : bodies_) {
    if (Pushed(*body)) {
      if (body->force_ != Vec3(0)) world_.AddImpulse(body->handle_, body->force_ * step);
      if (body->torque_ != Vec3(0)) world_.AddAngularImpulse(body->handle_, body->torque_ * step);
      body->force_ = body->torque_ = Vec3(0);
    }
    const Transform& t = body->transform();
    // A transform that has not moved since the last step read or wrote it holds the pose the world has.
    if (t.ChangeStamp() == body->syncedStamp_) continue;
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    if (body->IsKinematic() || position != body->writtenPosition_ || rotation != body->writtenRotation_) {
      world_.SetBodyPose(body->handle_, position, rotation, false);
      body->writtenPosition_ = position;
      body->writtenRotation_ = rotation;
    }
    body->syncedStamp_ = t.ChangeStamp();
  }
}

void PhysicsSystem::WriteBack() {
  for (Rigidbody* body : bodies_) {
    if (body->IsKinematic()) continue;
    const Vec3 position = world_.BodyPosition(body->handle_);
    const Quat rotation = world_.BodyRotation(body->handle_);
    Transform& t = body->transform();
    if (position != t.Position() || rotation != t.Rotation()) t.SetPositionAndRotation(position, rotation);
    body->writtenPosition_ = t.Position();
    body->writtenRotation_ = t.Rotation();
    body->syncedStamp_ = t.ChangeStamp();
  }
}

void PhysicsSystem::PhysicsStep(float step) {
  // While the bodies stay the same, a collider whose transform has not moved stands where it was placed and
  // keeps its body; most of a level's colliders never move, and the transforms tell which did. When bodies
  // came or went, only the colliders on or under them need to find their body again.
  const uint64_t lastEpoch = bodyEpoch_;
  const bool bodiesChanged = bodyIndexStale_;
  if (bodyIndexStale_) IndexBodies();
  SyncBodies(step);
  const std::size_t count = colliders_.size();
  if (bodiesChanged) {
    NoteReparents();
    bodyChangeSieve_ = 0;
    for (const Transform* t : bodyChanges_) bodyChangeSieve_ |= SieveBit(t);
    for (std::size_t i = 0; i < count; ++i) {
      if (!KeepsBody(*colliders_[i], lastEpoch)) {
        SyncCollider(*colliders_[i]);
      } else if (placings_[i].stamp != placings_[i].by->ChangeStamp()) {
        Follow(*colliders_[i]);
      }
    }
    bodyChanges_.clear();
    manyBodyChanges_ = false;
    parentsSeen_ = Transform::ParentChanges();
    moved_.ClearAll();
  } else {
    for (const Collider* collider : unwatched_) moved_.Set(collider->index_);
    moved_.Drain([&](int i) {
      if (placings_[i].stamp != placings_[i].by->ChangeStamp()) Follow(*colliders_[i]);
    });
  }
  world_.Step(step);
  WriteBack();
  Deliver();
}

void PhysicsSystem::Deliver() {
  const std::vector<TriggerEvent>& events = world_.TriggerEvents();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TriggerEvent event = events[i];
    Notify(event.a, event.b);
    Notify(event.b, event.a);
  }
}

void PhysicsSystem::Notify(ColliderId receiver, ColliderId other) {
  if (!world_.Exists(receiver) || !world_.Exists(other)) return;
  const Collider& self = *static_cast<Collider*>(world_.User(receiver));
  receivers_.clear();
  for (Component* component : self.gameObject().Components()) receivers_.emplace_back(component);
  for (const Ref<Component>& ref : receivers_) {
    if (!world_.Exists(receiver) || !world_.Exists(other)) return;
    Component* component = ref.Get();
    if (component && component->IsActiveAndEnabled()) {
      component->OnTriggerEntered(*static_cast<Collider*>(world_.User(other)));
    }
  }
}

}  // namespace engine
