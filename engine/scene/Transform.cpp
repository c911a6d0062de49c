#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Lanes.h"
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
  localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
  basisStale_ = true;
  MarkChanged();
}

void Transform::MarkChanged() {
  static uint64_t changes = 0;
  stale_ = kAll;
  changeStamp_ = ++changes;
  *moveWord_ |= moveBits_;
  for (Transform* child : children_) child->MarkDirty();
}

namespace {

// glm::mat3_cast's nine sums, three at a time: the columns of the rotation, each scaled by its axis's
// scale. The fourth lanes carry nothing.
void RotationColumns(Quat r, Vec3 scale, Lanes (&out)[3]) {
  const Lanes q = {r.x, r.y, r.z, r.w};
  const Lanes squares = q * q;                                           // xx yy zz
  const Lanes products = q * __builtin_shufflevector(q, q, 1, 2, 0, 3);  // xy yz zx
  const Lanes byW = Spread<3>(q) * q;                                    // wx wy wz
  const Lanes across = __builtin_shufflevector(byW, byW, 2, 0, 1, 3);    // wz wx wy
  const Lanes plus = 2.0f * (products + across);
  const Lanes minus = 2.0f * (products - across);
  const Lanes diagonal = 1.0f - 2.0f * (__builtin_shufflevector(squares, squares, 1, 0, 0, 3) +
                                        __builtin_shufflevector(squares, squares, 2, 2, 1, 3));
  const Lanes x =
      __builtin_shufflevector(__builtin_shufflevector(diagonal, plus, 0, 4, 0, 4), minus, 0, 1, 6, 7);
  const Lanes y =
      __builtin_shufflevector(__builtin_shufflevector(minus, diagonal, 0, 5, 0, 5), plus, 0, 1, 5, 7);
  const Lanes z =
      __builtin_shufflevector(__builtin_shufflevector(plus, minus, 2, 5, 2, 5), diagonal, 0, 1, 6, 7);
  out[0] = x * scale.x;
  out[1] = y * scale.y;
  out[2] = z * scale.z;
}

// glm's p * q, each lane summed in glm's order; a difference is the sum of the negated product, to the bit.
Lanes Product(Quat p, Quat q) {
  const Lanes a = {p.x, p.y, p.z, p.w};
  const Lanes b = {q.x, q.y, q.z, q.w};
  const Lanes plusMinus = {1, 1, 1, -1};
  const Lanes first = Spread<3>(a) * b;
  const Lanes second = __builtin_shufflevector(a, a, 0, 1, 2, 0) * __builtin_shufflevector(b, b, 3, 3, 3, 0);
  const Lanes third = __builtin_shufflevector(a, a, 1, 2, 0, 1) * __builtin_shufflevector(b, b, 2, 0, 1, 1);
  const Lanes fourth = __builtin_shufflevector(a, a, 2, 0, 1, 2) * __builtin_shufflevector(b, b, 1, 2, 0, 2);
  return first + second * plusMinus + third * plusMinus - fourth;
}

// glm's dot of a quaternion with itself, in lanes x, y, z, w.
float SelfDot(Lanes q) {
  const Lanes squares = q * q;
  return (squares[3] + squares[0]) + (squares[1] + squares[2]);
}

Quat ToQuat(Lanes q) {
  return Quat(q[3], q[0], q[1], q[2]);
}

// glm::normalize(p * q).
Quat UnitProduct(Quat p, Quat q) {
  const Lanes r = Product(p, q);
  const float length = std::sqrt(SelfDot(r));
  if (length <= 0.0f) return Quat(1, 0, 0, 0);
  return ToQuat(r * (1.0f / length));
}

// glm::inverse(p) * q.
Quat InverseProduct(Quat p, Quat q) {
  const Lanes a = {p.x, p.y, p.z, p.w};
  const Lanes conjugate = {-p.x, -p.y, -p.z, p.w};
  return ToQuat(Product(ToQuat(conjugate / SelfDot(a)), q));
}

// A parent's matrix times a local position, as glm multiplies them.
Lanes PositionUnder(const Mat4& p, Lanes position) {
  return Column(p, 0) * Spread<0>(position) + Column(p, 1) * Spread<1>(position) +
         Column(p, 2) * Spread<2>(position) + Column(p, 3) * Spread<3>(position);
}

}  // namespace

void Transform::RecomputePosition() const {
  if (matrixRead_) return Recompute();
  Lanes position = {localPosition_.x, localPosition_.y, localPosition_.z, 1};
  if (parent_) position = PositionUnder(parent_->WorldMatrix(), position);
  std::memcpy(&world_[3], &position, sizeof position);
  stale_ &= ~kPosition;
}

void Transform::Recompute() const {
  // Translation times rotation times scale, written out: the rotation's columns scaled, the position last
  // (the same numbers as multiplying the three matrices, and the parent's matrix times that, as glm
  // multiplies them). The parent comes first, so that nothing of this transform's is held across its
  // update. A position already worked out comes out the same again.
  if (parent_) parent_->WorldMatrix();
  if (basisStale_) {
    Lanes fresh[3];
    RotationColumns(localRotation_, localScale_, fresh);
    std::memcpy(basis_, fresh, sizeof fresh);
    basisStale_ = false;
  }
  Lanes column[3];
  for (int i = 0; i < 3; ++i) std::memcpy(&column[i], basis_[i], sizeof column[i]);
  const Lanes position = {localPosition_.x, localPosition_.y, localPosition_.z, 1};
  Lanes out[4];
  if (parent_) {
    const Mat4& p = parent_->world_;
    const Lanes p0 = Column(p, 0), p1 = Column(p, 1), p2 = Column(p, 2);
    const Lanes noW = Column(p, 3) * 0.0f;
    for (int i = 0; i < 3; ++i) {
      out[i] = p0 * Spread<0>(column[i]) + p1 * Spread<1>(column[i]) + p2 * Spread<2>(column[i]) + noW;
    }
    out[3] = PositionUnder(p, position);
  } else {
    const LaneBits noW = {~0u, ~0u, ~0u, 0};
    for (int i = 0; i < 3; ++i) out[i] = (Lanes)((LaneBits)column[i] & noW);
    out[3] = position;
  }
  std::memcpy(&world_, out, sizeof out);
  stale_ &= ~(kPosition | kColumns);
  matrixRead_ = true;
}

void Transform::WatchMoves(uint64_t* word, uint64_t bits) {
  moveWord_ = word && bits ? word : &unwatched_;
  moveBits_ = word ? bits : 0;
}

void Transform::RecomputeRotation() const {
  worldRotation_ = parent_ ? UnitProduct(parent_->Rotation(), localRotation_) : localRotation_;
  stale_ &= ~kRotation;
}

void Transform::RecomputeScale() const {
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
  SetLocalPosition(parent_ ? Vec3(parent_->WorldInverse() * Vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? InverseProduct(parent_->Rotation(), q) : q);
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
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  GameObject& object = gameObject();
  // A destroyed object stays where it is, to be freed with its parent (or as a root) at the end of the frame.
  if (object.destroyed_) return;
  Scene* scene = object.GetScene();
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
