// Position, rotation and scale of an object, local to its parent, with the world pose cached and recomputed
// only after a change above it (and its inverse, for moving children in world space, only when asked). A set
// that leaves the local pose as it was changes nothing, so what follows the pose (colliders, children) has
// nothing to look at again. Children are kept in sibling order, which is also the UI's draw order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  void VisitFields(FieldVisitor& v) override;

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
  }
  void SetLocalRotation(Quat q) {
    q = Normalized(q);
    if (q == localRotation_) return;
    localRotation_ = q;
    basisStale_ = true;
    MarkDirty();
  }
  // SetLocalPosition then SetLocalRotation, in one go.
  void SetLocalPositionAndRotation(Vec3 p, Quat q) {
    q = Normalized(q);
    const bool moved = p != localPosition_;
    const bool turned = q != localRotation_;
    if (moved) localPosition_ = p;
    if (turned) localRotation_ = q;
    basisStale_ = basisStale_ || turned;
    if (moved || turned) MarkDirty();
  }
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const {
    if (stale_ & kPosition) RecomputePosition();
    return Vec3(world_[3]);
  }
  Quat Rotation() const {
    if (stale_ & kRotation) RecomputeRotation();
    return worldRotation_;
  }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  // The scale in world space, ignoring skew from rotated parents.
  Vec3 WorldScale() const {
    if (stale_ & kScale) RecomputeScale();
    return worldScale_;
  }
  const Mat4& WorldMatrix() const {
    if (stale_ & kColumns) Recompute();
    return world_;
  }
  // The inverse of WorldMatrix, computed once per world pose.
  const Mat4& WorldInverse() const;
  // Grows whenever the world pose may have changed (this transform or one above it moved, or it was
  // reparented), so a follower (a collider) that noted it can tell whether to look again.
  uint64_t ChangeStamp() const { return changeStamp_; }
  // Grows whenever any transform anywhere is put under another parent: what lies above a transform can only
  // have changed when this has.
  static uint64_t ParentChanges() { return parentChanges_; }
  // The transform that the change-th of ParentChanges() put under another parent, kept for the last
  // kReparentLog changes (to compare with, never to follow: it may be gone).
  static constexpr uint64_t kReparentLog = 16;
  static const Transform* Reparented(uint64_t change) { return reparented_[change % kReparentLog]; }
  // Every later change of the world pose ORs `bits` into `*word`, a follower's flags of what moved (see
  // MoveFlags); none stops it. One follower at a time.
  void WatchMoves(uint64_t* word, uint64_t bits);
  uint64_t* MoveWord() const { return moveBits_ ? moveWord_ : nullptr; }
  uint64_t MoveBits() const { return moveBits_; }
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 Right() const { return Rotation() * axis::kRight; }
  Vec3 Up() const { return Rotation() * axis::kUp; }
  Vec3 Forward() const { return Rotation() * axis::kForward; }
  // Turns the object so that its forward axis points along `forward`, with world up.
  void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }
  void LookAt(Vec3 point, Vec3 up = axis::kUp) { SetRotation(LookRotation(point - Position(), up)); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

  Transform* Parent() const { return parent_; }
  // With worldPositionStays the object keeps its world pose; otherwise its local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[index]; }
  const std::vector<Transform*>& Children() const { return children_; }
  Transform* Find(std::string_view childName) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

 private:
  friend class GameObject;
  friend class Scene;
  friend class CloneBuilder;
  // The parts of the world pose not worked out since the last change above, each worked out when first
  // asked. The matrix's turned and scaled axes (its columns) are never fresher than its position.
  enum Stale : uint8_t {
    kPosition = 1,
    kColumns = 2,
    kRotation = 4,
    kScale = 8,
    kInverse = 16,
    kAll = 31,
  };
  // A transform with nothing of its world pose read since its last change took its stamp then, and so have
  // the ones below it (reading any part of a transform's pose reads a part of its parent's).
  void MarkDirty() {
    if (stale_ != kAll) MarkChanged();
  }
  void MarkChanged();
  // The world matrix: the parent's times the local one. The local rotation and scale part is kept from one
  // world pose to the next while they stay: most transforms move because something above them did.
  void Recompute() const;
  // The world position alone, while no one has asked for this transform's matrix (cameras and followers
  // are read for their position and rotation); once someone has, the whole matrix at once.
  void RecomputePosition() const;
  void RecomputeRotation() const;
  void RecomputeScale() const;
  std::vector<Transform*>& SiblingList();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable uint8_t stale_ = kAll;
  mutable bool basisStale_ = true;
  mutable bool matrixRead_ = false;
  uint64_t changeStamp_ = 0;
  // An unwatched transform ORs nothing into a word of no one's, so that a change costs no branch.
  static inline uint64_t unwatched_ = 0;
  uint64_t* moveWord_ = &unwatched_;
  uint64_t moveBits_ = 0;
  static inline uint64_t parentChanges_ = 0;
  static inline std::array<const Transform*, kReparentLog> reparented_{};
  mutable Mat4 world_{1.0f};
  // The local pose as a matrix: the rotation's columns scaled, then the position.
  mutable Mat4 local_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable Mat4 inverse_{1.0f};
};

}  // namespace engine
