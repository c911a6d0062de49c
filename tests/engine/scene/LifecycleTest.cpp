/*
 * Runs short scripts against a fresh scene and compares the lines that components wrote to one
 * shared journal with an exact list, so both the set of callbacks and their order are checked.
 * Each table entry pairs a script with its lines, and the parameterised test empties the journal,
 * runs the script and compares. The journal and the recorder's switches are static, so a script
 * that turns a switch off has to turn it on again. A separate test at the end checks that
 * references to a destroyed object, its component and its transform read as empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/Recorder.h"
#include "support/TestApp.h"

using engine::GameObject;
using testing_support::AddRecorder;
using testing_support::Journal;
using testing_support::Recorder;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters that an identifier may hold.
  const char* name;
  std::function<void(engine::Scene&)> act;
  Lines expected;
};

class LifecycleTest : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallbacksRunInOrder) {
  testing_support::TestApp app("lifecycle");
  // Emptied after the app is built, so neither an earlier test's lines nor lines from the set-up
  // can stand ahead of the script's own.
  Journal().clear();
  GetParam().act(app.scene());
  EXPECT_EQ(Journal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTest,
    testing::Values(LifecycleCase{"ActiveCreation",
                                  [](engine::Scene& s) {
                                    // On an active object the recorder gets create and enable
                                    // inside this call; begin waits for the first frame.
                                    AddRecorder(s.CreateObject("a"), "a");
                                    s.Frame(0.01f);
                                    // A second frame shows that begin runs once: it adds only
                                    // another "a:frame".
                                    s.Frame(0.01f);
                                  },
                                  {"a:create", "a:enable", "a:begin", "a:frame", "a:frame"}},
                    LifecycleCase{"InactiveCreationWaitsForActivation",
                                  [](engine::Scene& s) {
                                    GameObject* a = s.CreateObject("a");
                                    // Must come before the recorder is added, or create and enable
                                    // would be written at once, ahead of the marker.
                                    a->SetActive(false);
                                    AddRecorder(a, "a");
                                    s.Frame(0.01f);
                                    // The marker splits the journal: nothing may stand before it,
                                    // which shows that the frame above skipped the inactive
                                    // object.
                                    Journal().push_back("--");
                                    a->SetActive(true);
                                    s.Frame(0.01f);
                                  },
                                  {"--", "a:create", "a:enable", "a:begin", "a:frame"}},
                    LifecycleCase{"ActivatingParentWakesChildrenInOrder",
                                  [](engine::Scene& s) {
                                    GameObject* p = s.CreateObject("p");
                                    p->SetActive(false);
                                    // The child is not switched off itself; it sleeps only because
                                    // its parent does.
                                    GameObject* c = s.CreateObject("c", &p->transform());
                                    AddRecorder(p, "p");
                                    AddRecorder(c, "c");
                                    Recorder::noteFrames = false;
                                    // Waking goes object by object from the top: the parent gets
                                    // create and enable before the child gets its create.
                                    p->SetActive(true);
                                    s.Frame(0.01f);
                                    // The second round gives disable and enable only, as create
                                    // and begin do not repeat for an object that has had them.
                                    p->SetActive(false);
                                    p->SetActive(true);
                                    // The switch is static; left off, it would take the frame
                                    // lines out of cases that run later and expect them.
                                    Recorder::noteFrames = true;
                                  },
                                  {"p:create", "p:enable", "c:create", "c:enable", "p:begin", "c:begin",
                                   "p:disable", "c:disable", "p:enable", "c:enable"}},
                    LifecycleCase{"CloneUnderInactiveParentWaits",
                                  [](engine::Scene& s) {
                                    // A detached object is in no scene, so giving it a recorder
                                    // writes nothing to the journal.
                                    auto templ = GameObject::CreateDetached("t");
                                    AddRecorder(templ.get(), "t");
                                    Recorder::nextLabel = "t";
                                    GameObject* parent = s.CreateObject("p");
                                    parent->SetActive(false);
                                    engine::Instantiate(*templ, &parent->transform());
                                    Journal().push_back("--");
                                    // No frame follows, so the clone gets create and enable but no
                                    // begin.
                                    parent->SetActive(true);
                                  },
                                  {"--", "t:create", "t:enable"}},
                    LifecycleCase{
                        "DestroyDuringOwnFrameIsSafe",
                        [](engine::Scene& s) {
                          struct SelfDestroyer : engine::Component {
                            ENGINE_COMPONENT(SelfDestroyer)
                            void OnFrame() override {
                              Journal().push_back("boom");
                              // Destruction takes effect inside this call: "a:disable" and
                              // "a:destroy" are expected between "boom" and "gone".
                              engine::Destroy(&gameObject());
                              // The component still reaches its object here, so both must stay in
                              // memory until the callback has returned.
                              Journal().push_back(gameObject().Alive() ? "alive" : "gone");
                            }
                          };
                          GameObject* a = s.CreateObject("a");
                          a->AddComponent<SelfDestroyer>();
                          // Added after the destroyer, yet "a:begin" is expected before "boom":
                          // pending begins run before the frame callbacks.
                          AddRecorder(a, "a");
                          Recorder::noteFrames = false;
                          s.Frame(0.01f);
                          // A second "boom" here would mean that the destroyed component is still
                          // being called.
                          s.Frame(0.01f);
                          Recorder::noteFrames = true;
                        },
                        {"a:create", "a:enable", "a:begin", "boom", "a:disable", "a:destroy", "gone"}},
                    LifecycleCase{"ComponentAddedDuringFrameStartsNextFrame",
                                  [](engine::Scene& s) {
                                    struct Spawner : engine::Component {
                                      ENGINE_COMPONENT(Spawner)
                                      void OnFrame() override {
                                        // Without this flag the second frame would spawn another
                                        // object and add its lines after the marker.
                                        if (done) return;
                                        done = true;
                                        // Create and enable come before "spawned", so they run
                                        // inside this call, while begin is left for the next
                                        // frame.
                                        AddRecorder(s->CreateObject("b"), "b");
                                        Journal().push_back("spawned");
                                      }
                                      engine::Scene* s = nullptr;
                                      bool done = false;
                                    };
                                    // The scene pointer is set before the first frame, since
                                    // OnFrame uses it without a check.
                                    s.CreateObject("a")->AddComponent<Spawner>()->s = &s;
                                    s.Frame(0.01f);
                                    Journal().push_back("--");
                                    s.Frame(0.01f);
                                  },
                                  {"b:create", "b:enable", "spawned", "--", "b:begin", "b:frame"}},
                    LifecycleCase{"DelayedDestroyAfterScaledTime",
                                  [](engine::Scene& s) {
                                    GameObject* a = s.CreateObject("a");
                                    AddRecorder(a, "a");
                                    Recorder::noteFrames = false;
                                    // Four frames reach 0.04 and the fifth reaches 0.05, so the
                                    // object goes in the frame with i = 4, before "4" is written.
                                    // A delay midway between two frames keeps rounding from moving
                                    // the result.
                                    engine::Destroy(a, 0.045f);
                                    for (int i = 0; i < 6; ++i) {
                                      s.Frame(0.01f);
                                      Journal().push_back(std::to_string(i));
                                    }
                                    Recorder::noteFrames = true;
                                  },
                                  {"a:create", "a:enable", "a:begin", "0", "1", "2", "3", "a:disable",
                                   "a:destroy", "4", "5"}}),
    [](const testing::TestParamInfo<LifecycleCase>& test) { return test.param.name; });

TEST(RefTest, ReadsNoneAfterDestruction) {
  testing_support::TestApp app("refs");
  GameObject* a = app.scene().CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  engine::Ref<GameObject> objectRef(a);
  engine::Ref<Recorder> componentRef(r);
  engine::Ref<engine::Transform> transformRef(&a->transform());
  // No frame runs between this and the checks, so the references must read empty at once and not
  // after a later clean-up.
  engine::Destroy(a);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(componentRef.Get(), nullptr);
  app.scene().Frame(0.01f);
  GameObject* b = app.scene().CreateObject("b");  // may reuse the slot
  // Even if the new object took the old one's place in memory, the old reference must not start to
  // point at it.
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(engine::Ref<GameObject>(b));
}

}  // namespace
