// Scene edits made from the disable and destroy callbacks of an object being destroyed: whatever joins it
// goes with it, and whatever leaves it in time lives on.
#include <gtest/gtest.h>

#include <functional>

#include "support/Recorder.h"
#include "support/TestApp.h"

using engine::GameObject;
using engine::Scene;
using testing_support::AddRecorder;
using testing_support::Journal;
using testing_support::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Runs a test's edit from one of its object's destruction callbacks.
struct Hook : engine::Component {
  ENGINE_COMPONENT(Hook)
  std::function<void()> onDisable;
  std::function<void()> onDestroy;
  void OnDisable() override {
    // A test fills in just the callback it needs, and calling an empty std::function would throw.
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

// A doomed root with two children; a live object beside them; a template with a recorder "j".
struct Stage {
  // The order of these members matters: the scene comes from app, the objects are created in the
  // scene, and a and b need doomed as their parent.
  testing_support::TestApp app{"destruction-edits"};
  Scene& scene = app.scene();
  // Held outside the scene, so its recorder can only show up in the journal through a clone.
  std::unique_ptr<GameObject> templ = GameObject::CreateDetached("template");
  GameObject* doomed = scene.CreateObject("doomed");
  GameObject* a = scene.CreateObject("a", &doomed->transform());
  GameObject* b = scene.CreateObject("b", &doomed->transform());
  GameObject* live = scene.CreateObject("live");

  Stage() {
    AddRecorder(a, "a");
    AddRecorder(b, "b");
    AddRecorder(live, "l");
    AddRecorder(templ.get(), "j");
  }
  // Destroys the doomed root after a first frame.
  void DestroyDoomed() {
    scene.Frame(0.01f);
    // Drops the lines written during setup and the first frame, so the journal starts with the
    // destruction itself.
    Journal().clear();
    engine::Destroy(doomed);
  }
  // Two frames, the second one journalled.
  void Run() {
    // With frame lines muted, what stands before the "--" marker comes from creation, enabling,
    // disabling or destruction, and a frame line after it names an object that is still running.
    Recorder::noteFrames = false;
    scene.Frame(0.01f);
    Recorder::noteFrames = true;
    Journal().push_back("--");
    scene.Frame(0.01f);
  }
  // Looks in the two places where an edit could have left a destroyed object: among the scene's
  // roots and directly under the live object.
  void ExpectEveryRootAlive() {
    for (GameObject* root : scene.Roots()) EXPECT_TRUE(root->Alive()) << root->Name();
    for (engine::Transform* child : live->transform().Children())
      EXPECT_TRUE(child->gameObject().Alive()) << child->gameObject().Name();
  }
};

enum class When { Disable, Destroy };

struct JoinCase {
  const char* name;
  When when;
  bool onChild;  // the callback is the child b's, not the doomed root's
  // The edit; returns what joined the doomed tree.
  std::function<engine::Object*(Stage&, GameObject& self)> join;
  // The lines of the joined object before the marker; the test adds the marker itself.
  Lines expected;
};

class JoinDuringDestructionTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinDuringDestructionTest, GoesWithTheTreeAndNeverRuns) {
  const JoinCase& c = GetParam();
  Stage stage;
  GameObject& self = c.onChild ? *stage.b : *stage.doomed;
  auto* hook = self.AddComponent<Hook>();
  // Filled in by the edit while DestroyDoomed runs, so a null afterwards means that the callback
  // was never called.
  engine::Object* joined = nullptr;
  std::function<void()> edit = [&] { joined = c.join(stage, self); };
  (c.when == When::Disable ? hook->onDisable : hook->onDestroy) = edit;
  stage.DestroyDoomed();
  ASSERT_NE(joined, nullptr);
  // Checked before any further frame, and the pointer isn't used again after Run.
  EXPECT_FALSE(joined->Alive());
  stage.Run();
  // Keeps the joined object's lines and the marker. The lines of a, b and the live object are left
  // to the other suite.
  std::erase_if(Journal(), [](const std::string& line) { return line[0] != 'j' && line != "--"; });
  Lines expected = c.expected;
  expected.push_back("--");
  EXPECT_EQ(Journal(), expected);
  stage.ExpectEveryRootAlive();
}

engine::Object* ChildUnderSelf(Stage&, GameObject& self) {
  GameObject* child = self.GetScene()->CreateObject("j", &self.transform());
  AddRecorder(child, "j");
  return child;
}

// Adds to the root from a child's callback, so the parent is not the object whose callback is
// running.
engine::Object* ChildUnderRoot(Stage& stage, GameObject&) {
  GameObject* child = stage.scene.CreateObject("j", &stage.doomed->transform());
  AddRecorder(child, "j");
  return child;
}

// The thing that joins is a component rather than an object, which is why these functions return
// the common Object type.
engine::Object* ComponentOnSelf(Stage&, GameObject& self) {
  return AddRecorder(&self, "j");
}

// Needs no AddRecorder, as the clone brings the template's recorder "j" with it.
engine::Object* CloneUnderSelf(Stage& stage, GameObject& self) {
  return engine::Instantiate(*stage.templ, &self.transform());
}

engine::Object* LiveObjectMovedUnderSelf(Stage& stage, GameObject& self) {
  // Starts as a root of its own, so its recorder is created and enabled before the move under the
  // dying object.
  GameObject* mover = stage.scene.CreateObject("j");
  AddRecorder(mover, "j");
  mover->transform().SetParent(&self.transform());
  return mover;
}

// What is created under a destroyed object gets no callbacks at all, not even a destroy.
const Lines kNever = {};
// What was already running is disabled and destroyed properly when it joins.
const Lines kEndsThere = {"j:create", "j:enable", "j:disable", "j:destroy"};

INSTANTIATE_TEST_SUITE_P(
    Edits, JoinDuringDestructionTest,
    testing::Values(JoinCase{"ChildCreatedInOnDisable", When::Disable, false, ChildUnderSelf, kNever},
                    JoinCase{"ChildCreatedInOnDestroy", When::Destroy, false, ChildUnderSelf, kNever},
                    JoinCase{"ChildCreatedUnderADestroyedChild", When::Disable, true, ChildUnderSelf, kNever},
                    JoinCase{"ChildCreatedUnderTheRootByAChild", When::Destroy, true, ChildUnderRoot, kNever},
                    JoinCase{"ComponentAddedInOnDisable", When::Disable, false, ComponentOnSelf, kNever},
                    JoinCase{"ComponentAddedInOnDestroy", When::Destroy, false, ComponentOnSelf, kNever},
                    JoinCase{"ComponentAddedToADestroyedChild", When::Destroy, true, ComponentOnSelf, kNever},
                    JoinCase{"CloneInstantiatedUnderIt", When::Disable, false, CloneUnderSelf, kNever},
                    JoinCase{"LiveObjectMovedUnderIt", When::Destroy, false, LiveObjectMovedUnderSelf,
                             kEndsThere}),
    [](const testing::TestParamInfo<JoinCase>& test) { return test.param.name; });

struct LeaveCase {
  const char* name;
  // Installed on the child b, whose callbacks come first (children go last to first).
  std::function<void(Stage&)> leave;
  // The whole journal from the destruction on, compared without a filter, so the order of the
  // callbacks counts as well.
  Lines expected;
};

class LeaveDuringDestructionTest : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveDuringDestructionTest, DestroyedChildrenStayAndLiveOnesLeave) {
  Stage stage;
  auto* hook = stage.b->AddComponent<Hook>();
  // Runs inside b's OnDisable, when b is already destroyed but a has not had its callbacks yet.
  hook->onDisable = [&stage, &c = GetParam()] { c.leave(stage); };
  stage.DestroyDoomed();
  EXPECT_FALSE(stage.b->Alive());
  stage.Run();
  EXPECT_EQ(Journal(), GetParam().expected);
  stage.ExpectEveryRootAlive();
}

// Moving b away doesn't save it: it still gets its destroy line and no frame line. Moving a out in
// time does, so in the last case a has no disable or destroy line and logs a frame after the
// marker.
INSTANTIATE_TEST_SUITE_P(
    Moves, LeaveDuringDestructionTest,
    testing::Values(LeaveCase{"DestroyedChildToTheRoots",
                              [](Stage& s) { s.b->transform().SetParent(nullptr); },
                              {"b:disable", "b:destroy", "a:disable", "a:destroy", "--", "l:frame"}},
                    LeaveCase{"DestroyedChildUnderALiveObject",
                              [](Stage& s) { s.b->transform().SetParent(&s.live->transform()); },
                              {"b:disable", "b:destroy", "a:disable", "a:destroy", "--", "l:frame"}},
                    LeaveCase{"LiveSiblingToTheRoots",
                              [](Stage& s) { s.a->transform().SetParent(nullptr); },
                              {"b:disable", "b:destroy", "--", "a:frame", "l:frame"}}),
    [](const testing::TestParamInfo<LeaveCase>& test) { return test.param.name; });

}  // namespace
