// The scene's digest changes with any transform's pose or activity anywhere in the hierarchy.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/TestApp.h"
#include "trace/SceneDigest.h"

namespace {

// Three objects nested in one line and a second root beside them. The root's offset and the
// child's turn both enter the leaf's world matrix. The pointers lead into the scene of `app`, so
// they are good only as long as this struct lives.
struct Hierarchy {
  Hierarchy() {
    root = app.scene().CreateObject("root");
    child = app.scene().CreateObject("child", &root->transform());
    leaf = app.scene().CreateObject("leaf", &child->transform());
    app.scene().CreateObject("other");
    root->transform().SetLocalPosition({1, 2, 3});
    child->transform().SetLocalEulerAngles({0, 30, 0});
  }
  testing_support::TestApp app{"digest"};
  engine::GameObject* root;
  engine::GameObject* child;
  engine::GameObject* leaf;
};

TEST(SceneDigest, ChangesWithAPoseOrActivityAnywhere) {
  struct Case {
    const char* what;
    std::function<void(Hierarchy&)> change;
  };
  // Moving the leaf under the root shows in the child counts at least: the root goes from 1 to 2
  // and the child from 1 to 0.
  const Case cases[] = {
      {"the root moved",
       [](Hierarchy& h) {
         // A thousandth of a unit is enough, because the digest has no tolerance.
         h.root->transform().SetLocalPosition({1, 2, 3.001f});
       }},
      {"a middle object turned",
       [](Hierarchy& h) {
         // This turn reaches the leaf's world matrix too.
         h.child->transform().SetLocalEulerAngles({0, 31, 0});
       }},
      {"the leaf scaled",
       [](Hierarchy& h) {
         h.leaf->transform().SetLocalScale({1, 2, 1});
       }},
      {"the leaf switched off", [](Hierarchy& h) { h.leaf->SetActive(false); }},
      {"the leaf moved to the root",
       [](Hierarchy& h) { h.leaf->transform().SetParent(&h.root->transform(), false); }},
      {"an object added", [](Hierarchy& h) { h.app.scene().CreateObject("new", &h.leaf->transform()); }},
  };
  for (const Case& c : cases) {
    // A new hierarchy for each case, so that one change alone separates the two digests.
    Hierarchy h;
    const uint64_t before = trace::SceneDigest(h.app.scene());
    c.change(h);
    EXPECT_NE(trace::SceneDigest(h.app.scene()), before) << c.what;
  }
}

}  // namespace
