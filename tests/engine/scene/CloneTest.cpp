/*
 * Copies object trees with Instantiate and checks what the copy shares with its original and what
 * it gets for itself, then checks the transform and angle arithmetic that placing objects relies
 * on. Originals are either detached templates, held by the test and outside the scene, or live
 * scene objects. A reference to something inside the copied tree must lead to its counterpart in
 * the copy, while a reference to anything else stays as it is. The later tests cover reparenting,
 * sibling order and the conversion between Euler angles and quaternions.
 */
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/Recorder.h"
#include "support/TestApp.h"

using engine::GameObject;
using testing_support::AddRecorder;
using testing_support::Recorder;

namespace {

TEST(CloneTest, CopiesFieldsAndRemapsInternalReferences) {
  testing_support::TestApp app("clone");
  auto other = GameObject::CreateDetached("other template");
  auto templ = GameObject::CreateDetached("root");
  GameObject* child = templ->CreateChild("child");
  child->transform().SetLocalPosition({1, 2, 3});
  auto* rootRecorder = templ->AddComponent<Recorder>();
  auto* childRecorder = child->AddComponent<Recorder>();
  rootRecorder->number = 7;
  rootRecorder->label = "root";
  rootRecorder->other = other.get();   // outside the template: kept
  rootRecorder->peer = childRecorder;  // inside: remapped
  // One entry inside the template and one outside, so remapping has to be decided for each element
  // of the list.
  rootRecorder->list = {&child->transform(), &other->transform()};
  GameObject* outside = app.scene().CreateObject("scene object");
  childRecorder->other = outside;

  GameObject* parent = app.scene().CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* clone = engine::Instantiate(*templ, &parent->transform());

  auto* copy = clone->GetComponent<Recorder>();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, rootRecorder);
  EXPECT_EQ(copy->number, 7);
  EXPECT_EQ(copy->label, "root");
  EXPECT_EQ(copy->other.Get(), other.get());
  GameObject* childCopy = &clone->transform().GetChild(0)->gameObject();
  // A plain copy of the pointer would still lead to the template's childRecorder.
  EXPECT_EQ(copy->peer.Get(), childCopy->GetComponent<Recorder>());
  ASSERT_EQ(copy->list.size(), 2u);
  EXPECT_EQ(copy->list[0].Get(), &childCopy->transform());
  EXPECT_EQ(copy->list[1].Get(), &other->transform());
  EXPECT_EQ(childCopy->GetComponent<Recorder>()->other.Get(), outside);
  // The clone keeps its local pose under the parent: 10 from the parent plus the child's local (1,
  // 2, 3) gives (11, 2, 3).
  EXPECT_EQ(childCopy->transform().Position(), engine::Vec3(11, 2, 3));
  EXPECT_EQ(clone->transform().Parent(), &parent->transform());
  EXPECT_TRUE(clone->ActiveInHierarchy());
}

TEST(CloneTest, AtWorldPoseAndComponentCounterpart) {
  testing_support::TestApp app("clone-pose");
  auto templ = GameObject::CreateDetached("t");
  templ->transform().SetLocalPosition({5, 5, 5});
  auto* recorder = templ->AddComponent<Recorder>();
  // Cloning through a component copies the whole object and returns the matching component of the
  // copy. The given pose replaces the template's own (5, 5, 5).
  Recorder* copy = engine::Instantiate(*recorder, engine::Vec3(1, 0, 2), engine::FromEuler({0, 90, 0}));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().Position(), engine::Vec3(1, 0, 2));
  EXPECT_NEAR(copy->transform().EulerAngles().y, 90.0f, 1e-3f);
  // Without a parent the copy becomes the last root of the scene.
  EXPECT_EQ(app.scene().Roots().back(), &copy->gameObject());
}

// The names of an object's tree: "x[c[g]]".
std::string Shape(const GameObject& object) {
  std::string shape = object.Name();
  const auto& children = object.transform().Children();
  // The first child opens the bracket and the last one closes it, so a single child does both and
  // a leaf is just its name.
  for (size_t i = 0; i < children.size(); ++i)
    shape += (i == 0 ? "[" : ",") + Shape(children[i]->gameObject()) + (i + 1 == children.size() ? "]" : "");
  return shape;
}

struct IntoItselfCase {
  const char* name;
  bool fromTemplate;
  int depth;  // the parent: 0 the original itself, 1 its child, 2 its grandchild
  // The original's shape once the copy hangs in it, in the notation of Shape.
  const char* after;
};

class CloneIntoItselfTest : public testing::TestWithParam<IntoItselfCase> {};

// The copy is put inside the very tree it is made from. The source must be taken as it stood
// before, or the copy would contain itself.
TEST_P(CloneIntoItselfTest, CopiesTheOriginalAsItWasBefore) {
  testing_support::TestApp app("clone-into-itself");
  const IntoItselfCase& c = GetParam();
  auto detached = GameObject::CreateDetached("x");
  GameObject* original = c.fromTemplate ? detached.get() : app.scene().CreateObject("x");
  GameObject* grandchild = original->CreateChild("c")->CreateChild("g");
  AddRecorder(grandchild, "g");
  engine::Transform* parent = &original->transform();
  // Follows first children before anything is cloned: depth 2 goes from x over c to g.
  for (int i = 0; i < c.depth; ++i) parent = parent->GetChild(0);

  GameObject* copy = engine::Instantiate(*original, parent);
  EXPECT_EQ(Shape(*copy), "x[c[g]]");
  EXPECT_EQ(copy->transform().Parent(), parent);
  EXPECT_EQ(Shape(*original), c.after);
  // A copy placed under a detached template belongs to that template, so it isn't active as one in
  // the scene is.
  EXPECT_EQ(copy->ActiveInHierarchy(), !c.fromTemplate);
  EXPECT_NE(copy->GetComponentInChildren<Recorder>(true), grandchild->GetComponent<Recorder>());
}

// The copy becomes the last child of its parent. At depth 1 the parent c already holds g, so c[g]
// turns into c[g,x[c[g]]].
INSTANTIATE_TEST_SUITE_P(
    Parents, CloneIntoItselfTest,
    testing::Values(IntoItselfCase{"LiveUnderItself", false, 0, "x[c[g],x[c[g]]]"},
                    IntoItselfCase{"LiveUnderItsChild", false, 1, "x[c[g,x[c[g]]]]"},
                    IntoItselfCase{"LiveUnderItsGrandchild", false, 2, "x[c[g[x[c[g]]]]]"},
                    IntoItselfCase{"TemplateUnderItself", true, 0, "x[c[g],x[c[g]]]"},
                    IntoItselfCase{"TemplateUnderItsGrandchild", true, 2, "x[c[g[x[c[g]]]]]"}),
    [](const testing::TestParamInfo<IntoItselfCase>& test) { return test.param.name; });

TEST(TransformTest, ParentingKeepsOrResetsWorldPose) {
  testing_support::TestApp app("transform");
  engine::Scene& s = app.scene();
  GameObject* parent = s.CreateObject("p");
  parent->transform().SetPosition({0, 1, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = s.CreateObject("c");
  child->transform().SetPosition({0, 0, 1});
  // With true the world pose is kept, so the local values have to make up for the parent's turn
  // and its scale of 2.
  child->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(glm::length(child->transform().Position() - engine::Vec3(0, 0, 1)), 0, 1e-5f);
  EXPECT_NEAR(child->transform().WorldScale().x, 1, 1e-5f);
  child->transform().SetParent(nullptr, true);
  child->transform().SetLocalPosition({0, 0, 1});
  // With false the local values are kept and read anew under the parent: (0, 0, 1) is scaled to
  // (0, 0, 2), turned to (2, 0, 0) and moved up by the parent's height of 1.
  child->transform().SetParent(&parent->transform(), false);
  // Local (0, 0, 1) under a parent turned to the right and scaled 2 lands 2 units to its right.
  EXPECT_NEAR(glm::length(child->transform().Position() - engine::Vec3(2, 1, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(parent->transform().Forward() - engine::Vec3(1, 0, 0)), 0, 1e-5f);
}

TEST(TransformTest, SiblingOrderAndLastPlace) {
  testing_support::TestApp app("siblings");
  engine::Scene& s = app.scene();
  GameObject* p = s.CreateObject("p");
  GameObject* a = s.CreateObject("a", &p->transform());
  GameObject* b = s.CreateObject("b", &p->transform());
  GameObject* c = s.CreateObject("c", &p->transform());
  // The order goes from a, b, c to b, c, a; moving c to index 0 below then gives c, b, a.
  a->transform().SetAsLastSibling();
  EXPECT_EQ(p->transform().GetChild(0), &b->transform());
  EXPECT_EQ(p->transform().GetChild(2), &a->transform());
  EXPECT_EQ(a->transform().SiblingIndex(), 2);
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(p->transform().GetChild(0), &c->transform());
}

struct EulerCase {
  engine::Vec3 degrees;
};

class EulerTest : public testing::TestWithParam<EulerCase> {};

// Compares rotations rather than angles, since an input such as -45 can't come back as itself when
// the results must lie from 0 up to but not including 360.
TEST_P(EulerTest, RoundTripsInZeroTo360) {
  engine::Vec3 back = engine::ToEuler(engine::FromEuler(GetParam().degrees));
  engine::Quat a = engine::FromEuler(GetParam().degrees), b = engine::FromEuler(back);
  // A quaternion and its negative are the same rotation, so a dot product of -1 counts as equal
  // too.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(back[i], 0.0f);
    EXPECT_LT(back[i], 360.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{10, 20, 30}},
                                         EulerCase{{-45, 270, 15}}, EulerCase{{89, 0, 0}},
                                         EulerCase{{0, 359, 180}}),
                         [](const auto& c) {
                           const engine::Vec3 d = c.param.degrees;
                           return testing_support::Name("X", d.x, "Y", d.y, "Z", d.z);
                         });

TEST(EulerTest, AppliesZThenXThenY) {
  // Roll first: the right axis turns up; then a yaw of 90 leaves up as it is.
  engine::Quat q = engine::FromEuler({0, 90, 90});
  // With the yaw first, the right axis would turn to point backward and the roll about z would
  // leave it there.
  EXPECT_NEAR(glm::length(q * engine::axis::kRight - engine::axis::kUp), 0, 1e-5f);
  // Fixes the sign of the yaw: a positive angle turns forward to the right.
  EXPECT_NEAR(glm::length(engine::FromEuler({0, 90, 0}) * engine::axis::kForward - engine::axis::kRight), 0,
              1e-5f);
}

}  // namespace
