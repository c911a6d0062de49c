#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"
#include "support/ExpectNear.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using testing_support::ExpectNear;

// A child placed in world space under a parent that moves, turns and grows from frame to frame: the parent's
// inverse is kept between placements, so each new parent pose must be the one the child is placed under.
TEST(TransformTest, WorldPlacementFollowsAParentThatMovesBetweenFrames) {
  struct Case {
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{5, 1, -3}, {0, 90, 0}, {1, 1, 1}},
      {{5, 1, -3}, {30, 45, 10}, {2, 2, 2}},
      {{-8, 0, 12}, {0, 180, 0}, {1, 0.5f, 1}},
  };
  Scene scene;
  Transform& parent = scene.CreateObject("parent")->transform();
  Transform& child = scene.CreateObject("child", &parent)->transform();
  const Vec3 target{3, 2, 7};
  for (const Case& c : cases) {
    parent.SetPosition(c.position);
    parent.SetEulerAngles(c.euler);
    parent.SetLocalScale(c.scale);
    child.SetPosition(target);
    scene.Frame(kFrame);
    ExpectNear(child.Position(), target, 1e-4f);
    ExpectNear(parent.InverseTransformPoint(target), child.LocalPosition(), 1e-4f);
  }
}

// The change stamp tells colliders whether to look at a transform again: setting a pose it was given
// before changes nothing; any real change, here or above, grows it.
TEST(TransformTest, TheChangeStampGrowsOnlyWhenThePoseChanges) {
  Scene scene;
  Transform& parent = scene.CreateObject("parent")->transform();
  Transform& child = scene.CreateObject("child", &parent)->transform();
  const Vec3 where{1, 2, 3};
  const Quat turn = AngleAxis(40.0f, axis::kUp);
  parent.SetLocalPosition(where);
  parent.SetLocalRotation(turn);
  child.SetLocalPosition({0, 0, 1});
  scene.Frame(kFrame);
  const Vec3 at = child.Position();
  const uint64_t parentStamp = parent.ChangeStamp(), childStamp = child.ChangeStamp();

  parent.SetLocalPosition(where);
  parent.SetLocalRotation(turn);
  parent.SetLocalScale({1, 1, 1});
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(parent.ChangeStamp(), parentStamp);
  EXPECT_EQ(child.ChangeStamp(), childStamp);
  ExpectNear(child.Position(), at, 0.0f);

  parent.SetLocalPosition(where + Vec3(0, 0, 1));
  EXPECT_GT(parent.ChangeStamp(), parentStamp);
  EXPECT_GT(child.ChangeStamp(), childStamp);
  ExpectNear(child.Position(), at + Vec3(0, 0, 1), 1e-5f);
}

// The turn and scale part of a transform's matrix is kept while only its position or something above it
// changes; each edit between frames must still show in the world matrix, from any starting pose.
TEST(TransformTest, TheWorldMatrixFollowsEveryKindOfLocalEdit) {
  struct Case {
    const char* what;
    void (*edit)(Transform& child, Transform& other);
  };
  const Case cases[] = {
      {"move", [](Transform& c, Transform&) { c.SetLocalPosition(c.LocalPosition() + Vec3(1, 0, 2)); }},
      {"turn",
       [](Transform& c, Transform&) { c.SetLocalRotation(c.LocalRotation() * AngleAxis(25, axis::kUp)); }},
      {"grow", [](Transform& c, Transform&) { c.SetLocalScale(c.LocalScale() * 1.5f); }},
      {"move and turn",
       [](Transform& c, Transform&) {
         c.SetLocalPositionAndRotation(c.LocalPosition() - Vec3(0, 1, 0), AngleAxis(70, axis::kRight));
       }},
      {"turn in world space",
       [](Transform& c, Transform&) { c.SetRotation(AngleAxis(-50, axis::kForward)); }},
      {"reparent keeping the world pose", [](Transform& c, Transform& o) { c.SetParent(&o); }},
      {"parent turns",
       [](Transform& c, Transform&) { c.Parent()->SetLocalRotation(AngleAxis(15, axis::kUp)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    Transform& parent = scene.CreateObject("parent")->transform();
    Transform& other = scene.CreateObject("other")->transform();
    Transform& child = scene.CreateObject("child", &parent)->transform();
    parent.SetLocalPosition({2, 0, 0});
    other.SetLocalScale({2, 2, 2});
    other.SetLocalRotation(AngleAxis(90, axis::kUp));
    child.SetLocalPosition({0, 1, 0});
    child.SetLocalRotation(AngleAxis(30, axis::kRight));
    for (int frame = 0; frame < 3; ++frame) {
      scene.Frame(kFrame);
      child.WorldMatrix();
      c.edit(child, other);
      const Mat4 local = glm::translate(Mat4(1.0f), child.LocalPosition()) *
                         glm::mat4_cast(child.LocalRotation()) * glm::scale(Mat4(1.0f), child.LocalScale());
      const Mat4 expected = child.Parent()->WorldMatrix() * local;
      for (int column = 0; column < 4; ++column)
        ExpectNear(Vec3(child.WorldMatrix()[column]), Vec3(expected[column]), 1e-4f);
    }
  }
}

// Each part of a world pose is worked out when first asked, and a change stops marking below a transform of
// which nothing was read since its last change. Whatever was read between the moves of a parent, the child
// ends where a twin that was read only at the end does, to the bit.
TEST(TransformTest, WhatWasReadBetweenMovesLeavesTheWorldPoseAsItWouldBe) {
  struct Case {
    const char* what;
    void (*read)(const Transform& child);
  };
  const Case cases[] = {
      {"nothing", [](const Transform&) {}},
      {"the position", [](const Transform& c) { c.Position(); }},
      {"the rotation", [](const Transform& c) { c.Rotation(); }},
      {"the scale", [](const Transform& c) { c.WorldScale(); }},
      {"the matrix", [](const Transform& c) { c.WorldMatrix(); }},
      {"the inverse", [](const Transform& c) { c.WorldInverse(); }},
      {"the position, then the matrix",
       [](const Transform& c) {
         c.Position();
         c.WorldMatrix();
       }},
  };
  const auto build = [](Scene& scene) {
    Transform& parent = scene.CreateObject("parent")->transform();
    Transform& child = scene.CreateObject("child", &parent)->transform();
    Transform& grandchild = scene.CreateObject("grandchild", &child)->transform();
    child.SetLocalPosition({0, 1, 2});
    child.SetLocalRotation(AngleAxis(30, axis::kRight));
    grandchild.SetLocalPosition({1, 0, 0});
    return &parent;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene, twinScene;
    Transform* parent = build(scene);
    Transform* twin = build(twinScene);
    for (int frame = 0; frame < 4; ++frame) {
      const Vec3 step{0.5f * static_cast<float>(frame), 0, 1};
      const Quat turn = AngleAxis(20.0f * static_cast<float>(frame), axis::kUp);
      for (Transform* t : {parent, twin}) t->SetLocalPositionAndRotation(t->LocalPosition() + step, turn);
      scene.Frame(kFrame);
      twinScene.Frame(kFrame);
      c.read(*parent->GetChild(0));
      c.read(*parent->GetChild(0)->GetChild(0));
    }
    for (int level = 0; level < 2; ++level) {
      parent = parent->GetChild(0);
      twin = twin->GetChild(0);
      const Vec3 position = parent->Position(), twinPosition = twin->Position();
      const Quat rotation = parent->Rotation(), twinRotation = twin->Rotation();
      EXPECT_EQ(0, std::memcmp(&position, &twinPosition, sizeof position));
      EXPECT_EQ(0, std::memcmp(&rotation, &twinRotation, sizeof rotation));
      EXPECT_EQ(0, std::memcmp(&parent->WorldMatrix(), &twin->WorldMatrix(), sizeof(Mat4)));
    }
  }
}

}  // namespace
}  // namespace engine
