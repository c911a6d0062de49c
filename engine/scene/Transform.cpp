/*
 * Keeps a local pose and works out the world pose from it only when asked. A change sets the bits
 * of stale_ and goes on down to the children; later reads recompute the parts whose bits are set,
 * through the parent, and clear those bits. Setters of world values turn them into the parent's
 * space and store the local result, so the local pose stays the one source. SetParent also keeps
 * the scene's root list and the object's activity in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  basisStale_ = true;
  MarkDirty();
}

void Transform::VisitFields(FieldVisitor& v) {
  Vec3 position = localPosition_;
  Quat rotation = localRotation_;
  Vec3 scale = localScale_;
  v("position", position);
  v("rotation", rotation);
  v("scale", scale);
  localPosition_ = position;
  // Data may give a rotation of any length, while the matrix and the world rotation expect a unit
  // one.
  localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
  basisStale_ = true;
  MarkChanged();
}

void Transform::MarkChanged() {
  static uint64_t changes = 0;
  stale_ = kAll;
  // One counter serves all transforms, so a later change has a higher stamp whichever transform it
  // was.
  changeStamp_ = ++changes;
  *moveWord_ |= moveBits_;
  for (Transform* child : children_) child->MarkDirty();
}

namespace {

// The position column of parent * local, summed as glm's matrix product sums it (glm's matrix times vector
// pairs the terms otherwise), so that the position alone and the whole matrix agree to the bit.
Vec4 PositionUnder(const Mat4& parent, Vec3 position) {
  return parent[0] * position.x + parent[1] * position.y + parent[2] * position.z + parent[3] * 1.0f;
}

}  // namespace

void Transform::RecomputePosition() const {
  if (matrixRead_) return Recompute();
  world_[3] = parent_ ? PositionUnder(parent_->WorldMatrix(), localPosition_) : Vec4(localPosition_, 1);
  stale_ &= ~kPosition;
}

void Transform::Recompute() const {
  // The parent comes first, so that nothing of this transform's is held across its update. The local
  // rotation and scale are kept from one world pose to the next while they stay.
  if (parent_) parent_->WorldMatrix();
  if (basisStale_) {
    const glm::mat3 turn = glm::mat3_cast(localRotation_);
    for (int i = 0; i < 3; ++i) local_[i] = Vec4(turn[i] * localScale_[i], 0);
    basisStale_ = false;
  }
  local_[3] = Vec4(localPosition_, 1);
  world_ = parent_ ? parent_->world_ * local_ : local_;
  stale_ &= ~(kPosition | kColumns);
  matrixRead_ = true;
}

void Transform::WatchMoves(uint64_t* word, uint64_t bits) {
  // Without a watcher the word is a dummy and the bits are 0, so MarkChanged can write without a
  // test.
  moveWord_ = word && bits ? word : &unwatched_;
  moveBits_ = word ? bits : 0;
}

void Transform::RecomputeRotation() const {
  worldRotation_ = parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
  stale_ &= ~kRotation;
}

void Transform::RecomputeScale() const {
  // Multiplied axis by axis, without regard to rotation: under a parent scaled (2, 1, 1), an
  // unscaled child turned 90 degrees about z still reads (2, 1, 1).
  worldScale_ = parent_ ? parent_->WorldScale() * localScale_ : localScale_;
  stale_ &= ~kScale;
}

const Mat4& Transform::WorldInverse() const {
  if (stale_ & kInverse) {
    inverse_ = glm::inverse(WorldMatrix());
    stale_ &= ~kInverse;
  }
  return inverse_;
}

void Transform::SetPosition(Vec3 p) {
  // For a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) becomes local (2, 0,
  // 0).
  SetLocalPosition(parent_ ? Vec3(parent_->WorldInverse() * Vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(WorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(WorldInverse() * Vec4(world, 1.0f));
}

std::vector<Transform*>& Transform::SiblingList() {
  static std::vector<Transform*> none;
  if (parent_) return parent_->children_;
  return none;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // The last test refuses a descendant as parent, which would close a loop that Root never leaves.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  GameObject& object = gameObject();
  // A destroyed object stays where it is, to be freed with its parent (or as a root) at the end of the frame.
  if (object.destroyed_) return;
  Scene* scene = object.GetScene();
  // Read while the old parent still holds, as the world values are worked out through parent_.
  Vec3 position = Position();
  Quat rotation = Rotation();
  Vec3 scale = WorldScale();
  if (parent_)
    std::erase(parent_->children_, this);
  else if (scene)
    scene->RemoveRoot(&object);
  parent_ = parent;
  reparented_[++parentChanges_ % kReparentLog] = this;
  if (parent_)
    parent_->children_.push_back(this);
  else if (scene)
    scene->AddRoot(&object);
  if (worldPositionStays) {
    Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3(1);
    // The sign of the parent's scale is carried over: world 6 under parent -2 gives 6 / 2 * -1 =
    // -3, and -3 * -2 is 6 again. The floor keeps a zero parent scale from dividing by zero; its
    // sign, 0, then makes the result 0.
    localScale_ = scale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
    basisStale_ = true;
    MarkDirty();
    SetPosition(position);
    SetRotation(rotation);
  } else {
    MarkDirty();
  }
  if (!scene || !scene->GoesWithParent(&object)) object.UpdateActivity();
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_)
    if (child->gameObject().Name() == childName) return child;
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!parent_) {
    Scene* scene = gameObject().GetScene();
    if (!scene) return 0;
    const auto& roots = scene->Roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
  }
  const auto& list = parent_->children_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  // Clamped after the erase: of three siblings two remain, so an index of 7 becomes 2, the last
  // place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
