/*
 * Builds small scenes of colliders, bodies and contact logs, runs them frame by frame and checks
 * which trigger contacts are reported, to whom and in what order. A log adds a line such as
 * "gate<-runner", the hearer first and the other object second, to one list that Contacts()
 * returns. That list outlives a scene, so it has to be cleared before a scene whose contacts are
 * checked whole. The parameterised test at the end needs no frames: it asks a collider for its
 * rigidbody and checks that the physics world names the same body.
 */
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using physics_test::ContactLog;
using physics_test::Contacts;
using Lines = std::vector<std::string>;

// Several tests look for a contact after a single Frame, so a frame of this length has to carry a
// physics step.
constexpr float kStep = 0.02f;

class TriggerScene : public testing::Test {
 protected:
  TriggerScene() { Contacts().clear(); }

  // The gate gets no Rigidbody and is therefore static: it reports only against a collider that
  // has a body. With the default size its faces lie 0.5 from its centre.
  GameObject* Gate(const char* name, Vec3 at, Vec3 size = Vec3(1)) {
    GameObject* gate = scene.CreateObject(name);
    gate->transform().SetPosition(at);
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    gate->AddComponent<ContactLog>();
    return gate;
  }

  // A kinematic ball moved by hand, as the running player.
  GameObject* Runner(const char* name, Vec3 at) {
    GameObject* runner = scene.CreateObject(name);
    runner->transform().SetPosition(at);
    // Without a body the runner would be static like the gates, and the two would never report
    // each other.
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    runner->AddComponent<SphereCollider>();
    runner->AddComponent<ContactLog>();
    return runner;
  }

  void Frame() { scene.Frame(kStep); }

  Scene scene;
};

// The runner crosses the gate to x = 3 by frame 60 and comes back the same way. Ball and gate each
// reach 0.5, so they touch while x is within -1 to 1: first at frame 20 (-3 + 2), until frame 40,
// and again from frame 80 (3 - 2).
TEST_F(TriggerScene, EntersOncePerEntryAndAgainAfterLeaving) {
  Gate("gate", {0, 0, 0});
  GameObject* runner = Runner("runner", {-3, 0, 0});
  std::vector<int> entries;
  for (int i = 0; i <= 120; ++i) {
    const float x = i <= 60 ? -3 + i * 0.1f : 3 - (i - 60) * 0.1f;
    runner->transform().SetPosition({x, 0, 0});
    // Only growth within this frame counts as an entry; a contact that merely goes on must add
    // nothing.
    const std::size_t before = Contacts().size();
    Frame();
    if (Contacts().size() > before) entries.push_back(i);
  }
  EXPECT_EQ(entries, (std::vector<int>{20, 80}));
  EXPECT_EQ(Contacts(), (Lines{"gate<-runner", "runner<-gate", "gate<-runner", "runner<-gate"}));
}

// The gates overlap from the start, their centres 0.5 apart and each 1 wide. The kinematic body
// makes the standing pair count as a new contact, reported once and not again in the four frames
// after.
TEST_F(TriggerScene, TwoStaticCollidersNeverReportUntilOneGetsABody) {
  Gate("a", {0, 0, 0});
  GameObject* b = Gate("b", {0.5f, 0, 0});
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(Contacts().empty());
  b->AddComponent<Rigidbody>()->SetIsKinematic(true);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Contacts(), (Lines{"a<-b", "b<-a"}));
}

// The collider sits on a child (a bone) of a scaled, kinematic parent and is moved by changing the child's
// local position, as an animation does. Only at the parent's scale does the child reach the gate.
TEST_F(TriggerScene, AColliderOnAnAnimatedChildOfAScaledParentFollowsIt) {
  // The gate's near face is at 3.2 - 0.5 = 2.7. At scale 2 the hand starts at x = 2 with a half
  // width of 0.5 and so ends at 2.5; the last move puts it at 2.8, ending at 3.3. Unscaled it
  // would end at 1.4 + 0.25 = 1.65. The hand has no log, hence the single line.
  Gate("gate", {3.2f, 0, 0});
  GameObject* body = scene.CreateObject("body");
  body->transform().SetLocalScale(Vec3(2));
  body->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* hand = scene.CreateObject("hand", &body->transform());
  hand->transform().SetLocalPosition({1, 0, 0});
  hand->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(Contacts().empty());
  for (int i = 1; i <= 4; ++i) {
    hand->transform().SetLocalPosition({1 + i * 0.1f, 0, 0});
    Frame();
  }
  EXPECT_EQ(Contacts(), (Lines{"gate<-hand"}));
}

// Colliders that stand still are not placed again; one that has stood still for a while must still follow
// when something above it moves it, or when it is put under another parent.
TEST_F(TriggerScene, AStillColliderFollowsWhatMovesItFromAbove) {
  for (const bool reparent : {false, true}) {
    Contacts().clear();
    // Each way of moving gets its own scene, so the gate is built here by hand: the Gate helper
    // would put it into the fixture's scene.
    Scene fresh;
    GameObject* gate = fresh.CreateObject("gate");
    gate->transform().SetPosition({5, 0, 0});
    gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
    gate->AddComponent<ContactLog>();
    GameObject* track = fresh.CreateObject("track");
    GameObject* elsewhere = fresh.CreateObject("elsewhere");
    elsewhere->transform().SetPosition({5, 0, 0});
    GameObject* rider = fresh.CreateObject("rider", &track->transform());
    rider->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hand = fresh.CreateObject("hand", &rider->transform());
    hand->AddComponent<SphereCollider>()->SetRadius(0.25f);
    // These frames let the hand count as standing still before anything above it changes.
    for (int i = 0; i < 10; ++i) fresh.Frame(kStep);
    EXPECT_TRUE(Contacts().empty());
    if (reparent) {
      // False keeps the local position, so the rider lands on its new parent at x = 5 and takes
      // the hand into the gate. Keeping the world position would leave both at the origin.
      rider->transform().SetParent(&elsewhere->transform(), false);
    } else {
      track->transform().SetPosition({5, 0, 0});
    }
    // One frame has to be enough: a hand placed a step late would fail here.
    fresh.Frame(kStep);
    EXPECT_EQ(Contacts(), (Lines{"gate<-hand"})) << (reparent ? "reparented" : "moved from above");
  }
}

// Colliders of one body never pair; a collider put under another body belongs to that one from the next
// step, so it meets its old body's colliders, as a piece handed from one player to another would.
TEST_F(TriggerScene, AColliderPutUnderAnotherBodyMeetsItsOldBody) {
  GameObject* first = Runner("first", {0, 0, 0});
  GameObject* hand = scene.CreateObject("hand", &first->transform());
  // The hand's ball lies right on the first runner's ball, so only their shared body keeps the two
  // silent during the first five frames.
  hand->AddComponent<SphereCollider>()->SetIsTrigger(true);
  hand->AddComponent<ContactLog>();
  GameObject* second = scene.CreateObject("second");
  second->transform().SetPosition({10, 0, 0});
  second->AddComponent<Rigidbody>()->SetIsKinematic(true);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(Contacts().empty());
  // Here the default keeps the world position: the hand stays at the origin, inside its old body's
  // ball, though its new parent stands at x = 10.
  hand->transform().SetParent(&second->transform());
  Frame();
  EXPECT_EQ(Contacts(), (Lines{"first<-hand", "hand<-first"}));
}

// The gate's near face is at z = 1.5 - 0.5 = 1. The capsule first reaches 0.3, then 0.8 + 0.3 =
// 1.1, and its height of 1 is level with the gate throughout.
TEST_F(TriggerScene, ACapsuleCentreMovedAlongItsDepthReachesTheGate) {
  Gate("gate", {0, 1, 1.5f});
  GameObject* player = scene.CreateObject("player");
  player->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetCentre({0, 1, 0});
  Frame();
  EXPECT_TRUE(Contacts().empty());
  capsule->SetCentre({0, capsule->Centre().y, 0.8f});
  Frame();
  EXPECT_EQ(Contacts(), (Lines{"gate<-player"}));
}

// The runner never moves. Being switched off ends the contact, so coming back at the same place is
// a new entry that both sides hear again.
TEST_F(TriggerScene, LeavingByDeactivationAndComingBackEntersAgain) {
  Gate("gate", {0, 0, 0});
  GameObject* runner = Runner("runner", {0.2f, 0, 0});
  Frame();
  runner->SetActive(false);
  Frame();
  runner->SetActive(true);
  Frame();
  EXPECT_EQ(Contacts(), (Lines{"gate<-runner", "runner<-gate", "gate<-runner", "runner<-gate"}));
}

// Only the gate's log is disabled. Its collider still takes part, so the runner hears the contact
// as usual.
TEST_F(TriggerScene, DisabledComponentsHearNothing) {
  GameObject* gate = Gate("gate", {0, 0, 0});
  gate->GetComponent<ContactLog>()->SetEnabled(false);
  Runner("runner", {0.2f, 0, 0});
  Frame();
  EXPECT_EQ(Contacts(), (Lines{"runner<-gate"}));
}

// The first log destroys the runner while the contact is being handed out. Neither the gate's
// second log nor the runner's own may be called after that, which leaves one line out of three.
TEST_F(TriggerScene, AHandlerThatDestroysTheOtherEndsTheContactThere) {
  GameObject* gate = Gate("gate", {0, 0, 0});
  gate->GetComponent<ContactLog>()->destroyOther = true;
  gate->AddComponent<ContactLog>();  // would hear the contact second
  GameObject* runner = Runner("runner", {0.2f, 0, 0});
  // The raw pointer must not be used once the frame has run; the Ref can still be asked, and turns
  // false when its object is gone.
  Ref<GameObject> runnerRef(runner);
  Frame();
  EXPECT_EQ(Contacts(), (Lines{"gate<-runner"}));
  EXPECT_FALSE(runnerRef);
  Frame();
  EXPECT_EQ(Contacts().size(), 1u);
}

// All three contacts begin in the same frame. The order is that of creation and not of position,
// as the leftmost gate comes last; within a pair the collider that joined first hears first.
TEST_F(TriggerScene, ContactsComeInTheOrderTheCollidersJoined) {
  Gate("first", {0, 0, 0});
  Gate("second", {0.3f, 0, 0});
  Gate("third", {-0.3f, 0, 0});
  Runner("runner", {0, 0, 0});
  Frame();
  EXPECT_EQ(Contacts(), (Lines{"first<-runner", "runner<-first", "second<-runner", "runner<-second",
                               "third<-runner", "runner<-third"}));
}

struct Attachment {
  const char* name;
  bool bodyOnRoot;
  bool bodyOnChild;
  const char* expected;  // name of the body's object, "" for none
};

// The rows cover all four combinations of the two flags.
const Attachment kAttachments[] = {
    {"static", false, false, ""},
    {"body above", true, false, "root"},
    {"body on its own object", false, true, "child"},
    {"nearest of two", true, true, "child"},
};

class AttachedRigidbody : public testing::TestWithParam<Attachment> {};

TEST_P(AttachedRigidbody, IsTheNearestOnOrAboveTheCollider) {
  const Attachment& a = GetParam();
  Scene scene;
  GameObject* root = scene.CreateObject("root");
  GameObject* child = scene.CreateObject("child", &root->transform());
  GameObject* leaf = scene.CreateObject("leaf", &child->transform());
  if (a.bodyOnRoot) root->AddComponent<Rigidbody>();
  if (a.bodyOnChild) child->AddComponent<Rigidbody>();
  auto* collider = leaf->AddComponent<BoxCollider>();
  // Asked before any frame has run, so the answer must be right as soon as the collider is added.
  Rigidbody* body = collider->AttachedRigidbody();
  EXPECT_EQ(body ? body->gameObject().Name() : std::string(), a.expected) << a.name;
  // The world agrees: the collider moves with that body.
  const BodyId handle = body ? body->Handle() : BodyId{};
  // A static collider must give the empty id here, just as it gives a null body above.
  EXPECT_EQ(PhysicsSystem::For(*collider)->World().AttachedBody(collider->Handle()), handle) << a.name;
}

INSTANTIATE_TEST_SUITE_P(Hierarchies, AttachedRigidbody, testing::ValuesIn(kAttachments),
                         testing_support::ByName());

}  // namespace
}  // namespace engine
