/*
 * Checks when a renderer counts as shown, what a clone of it keeps, how its mesh is placed in the
 * world, and where a track has gaps. A renderer is shown while its own flag and the active state
 * of its object and the object's parents all allow it. The mesh matrix puts the renderer's size
 * and offset inside the object's transform.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrackShape.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;

TEST(RendererTest, ShownOnlyWhileEnabledAndActiveInTheHierarchy) {
  struct Case {
    const char* name;
    bool enabled;
    bool selfActive;
    bool parentActive;
    bool shown;
  };
  // After the plain row, each row switches off exactly one of the three conditions, so a failure
  // names the one that was ignored.
  const Case cases[] = {
      {"plain", true, true, true, true},
      {"hidden", false, true, true, false},
      {"object off", true, false, true, false},
      {"parent off", true, true, false, false},
  };
  for (const Case& c : cases) {
    testing_support::TestApp app(c.name);
    GameObject* parent = app.scene().CreateObject("parent");
    GameObject* object = app.scene().CreateObject("piece", &parent->transform());
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    if (!c.enabled) renderer->Hide();
    object->SetActive(c.selfActive);
    parent->SetActive(c.parentActive);
    app.scene().Frame(1.0f / 60);
    EXPECT_EQ(renderer->Shown(), c.shown) << c.name;
  }
}

TEST(RendererTest, HideAndShowFlipTheEnabledFlag) {
  testing_support::TestApp app("show-hide");
  auto* renderer = app.scene().CreateObject("marker")->AddComponent<MeshRenderer>();
  renderer->Hide();
  EXPECT_FALSE(renderer->Enabled());
  EXPECT_FALSE(renderer->Shown());
  renderer->Show();
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_TRUE(renderer->Shown());
}

TEST(RendererTest, ACloneKeepsMeshMaterialSizeAndHiddenState) {
  testing_support::TestApp app("clone");
  engine::Material material;
  material.SetColor({1, 0, 0, 1});
  auto templ = GameObject::CreateDetached("brick");
  auto* renderer = templ->AddComponent<MeshRenderer>();
  renderer->SetMesh(engine::MeshKind::Capsule);
  renderer->SetMaterial(&material);
  renderer->SetSize({2, 1, 0.5f});
  renderer->SetOffset({0, 0.5f, 0});
  renderer->Hide();
  // Cloning a component copies its whole object and returns the matching component on the copy.
  auto* copy = engine::Instantiate(*renderer);
  EXPECT_EQ(copy->Mesh(), engine::MeshKind::Capsule);
  // The same pointer: clones share the material and do not get one of their own, so it must
  // outlive them.
  EXPECT_EQ(copy->GetMaterial(), &material);
  EXPECT_EQ(copy->Size(), engine::Vec3(2, 1, 0.5f));
  EXPECT_EQ(copy->Offset(), engine::Vec3(0, 0.5f, 0));
  EXPECT_FALSE(copy->Shown());
}

TEST(RendererTest, MeshMatrixAppliesOffsetAndSizeInsideTheObject) {
  testing_support::TestApp app("matrix");
  GameObject* object = app.scene().CreateObject("board");
  object->transform().SetPosition({10, 0, 0});
  object->transform().SetEulerAngles({0, 90, 0});
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetOffset({0, 0, 1});
  renderer->SetSize({2, 2, 2});
  // The mesh's local (1, 0, 0) corner: scaled to 2, shifted 1 forward, turned a quarter about Y.
  const engine::Vec3 corner(renderer->MeshMatrix() * engine::Vec4(1, 0, 0, 1));
  // Step by step: (1, 0, 0) becomes (2, 0, 0), then (2, 0, 1); the turn makes it (1, 0, -2), and
  // the object's position adds 10 to x. Offsetting before scaling would give x = 12.
  EXPECT_NEAR(corner.x, 11, 1e-4f);
  EXPECT_NEAR(corner.y, 0, 1e-4f);
  EXPECT_NEAR(corner.z, -2, 1e-4f);
}

TEST(TrackShapeTest, GapsAreOpenBetweenTheirEnds) {
  engine::TrackShape shape;
  shape.SetProfile({.gaps = {{10, 14}, {30, 31}}});
  // The ends themselves are solid: 10 and 14 are not in the gap, while 12 is.
  const std::pair<float, bool> cases[] = {{5, false},  {10, false},   {12, true},
                                          {14, false}, {30.5f, true}, {40, false}};
  for (auto [distance, open] : cases) EXPECT_EQ(shape.InGap(distance), open) << distance;
}

}  // namespace
