/*
 * Checks how the player's body gains and loses pieces and what shape follows from that. A body is
 * a list of stages (head, arms, torso, legs) with numbered slots, 15 in all, filled in a classic
 * or a reversed order. Tests start with a number of pieces, knock some off or add more through the
 * helpers, and then read stages, slots, state, animation clip and collider. The counts change at
 * once, so hardly any test needs to step the scene.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "KnockProbe.h"
#include "support/CaseNames.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
using Slots = std::vector<std::pair<BodyPart, int>>;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kNone{0, 0, 0};
// The classic order fills 2 head slots, 3 for each arm, 4 for the torso, 1 for the right leg and 2
// for the left leg. Running totals of 2, 5, 8, 12, 13 and 15 thus mark the points where a stage
// becomes complete, and the tests pick their piece counts by them.
const std::vector<BodyPart> kClassic{BodyPart::Head, BodyPart::RightHand, BodyPart::LeftHand,
                                     BodyPart::Body, BodyPart::RightLeg,  BodyPart::LeftLeg};
const std::vector<BodyPart> kReversed{BodyPart::LeftLeg,  BodyPart::RightLeg,  BodyPart::Body,
                                      BodyPart::LeftHand, BodyPart::RightHand, BodyPart::Head};

// Reads the slot index from the number after the last space of the object's name. A name without a
// number at its end makes std::stoi throw and fails the test.
Slots Active(const PlayerFixture& f) {
  Slots slots;
  for (PieceOfBodyPart* piece : f.Body().ActivePieces()) {
    std::string name = piece->gameObject().Name();
    slots.emplace_back(piece->GetBodyPart(), std::stoi(name.substr(name.rfind(' ') + 1)));
  }
  return slots;
}

// Hits one slot at its own seat position. More than this piece may come off, because some slots
// take linked ones along.
void Knock(PlayerFixture& f, BodyPart part, int index) {
  f.Slot(part, index).DestroyPiece({1, 5, 1}, f.SeatPosition(part, index), 2);
}

// Adds pieces one at a time, so that the order and the next free slot are worked out anew for
// each.
void Add(PlayerFixture& f, int count) {
  for (int i = 0; i < count; ++i) f.Body().AddPart(f.Player().transform().Position());
}

TEST(BodyModelTest, StartPiecesFlyIntoTheFirstSlotsAndCountAtOnce) {
  PlayerFixture f("start-pieces", {.startParts = 3});
  EXPECT_EQ(Active(f), (Slots{{BodyPart::Head, 0}, {BodyPart::Head, 1}, {BodyPart::RightHand, 0}}));
  // The pieces are still on their way, yet they count: the head is ready with two flying pieces.
  // The right arm has one of three, so the shape remains that of a head alone.
  for (auto [part, index] : Active(f)) EXPECT_EQ(f.Slot(part, index).GetPieceState(), PieceState::InProgress);
  EXPECT_TRUE(f.StepOf(BodyPart::Head).Ready());
  EXPECT_FALSE(f.StepOf(BodyPart::RightHand).Ready());
  EXPECT_EQ(f.StepOf(BodyPart::RightHand).PartsCount(), 1);
  EXPECT_EQ(f.Body().CurrentBodyState(), BodyState::OnlyHead);
  EXPECT_EQ(f.CountInLevel("piece model"), 3);
}

TEST(BodyModelTest, NoStartPiecesLeaveAnEmptyBody) {
  PlayerFixture f("no-start-pieces", {.startParts = 0});
  EXPECT_TRUE(Active(f).empty());
  EXPECT_TRUE(f.Body().PlayerDead());
  EXPECT_EQ(f.CountInLevel("piece model"), 0);
}

// One row of the table. `pieces` fixes which slots are filled, since they are added one by one
// from the head on.
struct ShapeCase {
  int pieces;     // added in the classic order
  Slots knocked;  // then knocked off, chains included
  BodyState state;
  Vec3 side;
  const char* clip;  // the running clip after the last change
  float colliderZ;
};

class ShapeTable : public testing::TestWithParam<ShapeCase> {};

// Shape, side, clip and collider are all read right after the last knock, with no frame in
// between, so they have to be updated as part of the change itself.
TEST_P(ShapeTable, ReadyStagesGiveTheShapeAndSideThatTheAnimationAndColliderTake) {
  const ShapeCase& c = GetParam();
  PlayerFixture f("shapes", {.startParts = c.pieces});
  for (auto [part, index] : c.knocked) Knock(f, part, index);
  EXPECT_EQ(f.Body().CurrentBodyState(), c.state);
  EXPECT_EQ(f.Body().BodyPartSide(), c.side);
  EXPECT_EQ(f.ClipPlaying(), c.clip);
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), 0.25f);
  EXPECT_FLOAT_EQ(f.Capsule().Centre().z, c.colliderZ);
  EXPECT_EQ(f.Capsule().Centre().y, 1);
}

// Complete stages decide and loose pieces do not: 12 pieces fill the torso but give the same shape
// as 8. Legs outrank arms, so 15 pieces with both arms broken still count as two legs, and 13 with
// a damaged left arm as one leg. The collider moves forward by 0.1 from shape to shape.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ShapeTable,
    testing::Values(ShapeCase{2, {}, BodyState::OnlyHead, kNone, "head", 0},
                    ShapeCase{5, {}, BodyState::OneHand, kRight, "rightHand", 0.1f},
                    ShapeCase{8, {}, BodyState::TwoHands, kNone, "twoHands", 0.2f},
                    // the right arm's chain takes the whole arm: the left one is the arm still whole
                    ShapeCase{8, {{BodyPart::RightHand, 0}}, BodyState::OneHand, kLeft, "leftHand", 0.1f},
                    ShapeCase{12, {}, BodyState::TwoHands, kNone, "twoHands", 0.2f},
                    ShapeCase{13, {}, BodyState::OneLeg, kRight, "rightLeg", 0.3f},
                    ShapeCase{15, {}, BodyState::TwoLegs, kNone, "twoLegs", 0.4f},
                    ShapeCase{15,
                              {{BodyPart::RightHand, 0}, {BodyPart::LeftHand, 0}},
                              BodyState::TwoLegs,
                              kNone,
                              "twoLegs",
                              0.4f},
                    ShapeCase{15, {{BodyPart::LeftLeg, 1}}, BodyState::OneLeg, kRight, "rightLeg", 0.3f},
                    ShapeCase{15, {{BodyPart::RightLeg, 0}}, BodyState::OneLeg, kLeft, "leftLeg", 0.3f},
                    ShapeCase{13, {{BodyPart::LeftHand, 2}}, BodyState::OneLeg, kRight, "rightLeg", 0.3f}),
    [](const auto& c) {
      // The clip is part of the name because two rows share 15 pieces and one knock. Without it
      // their names would clash, and GoogleTest requires unique ones.
      return testing_support::Name("Pieces", c.param.pieces, "Knocked", c.param.knocked.size(), c.param.clip);
    });

TEST(BodyModelTest, AHeadlessBodyWithAWholeLegGrowsFromTheLeftLegUp) {
  // 13 pieces fill everything but the left leg, so the right leg is whole when the head goes.
  PlayerFixture f("reversed-order", {.startParts = 13});
  Knock(f, BodyPart::Head, 1);  // its link takes the other head piece along
  ASSERT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 0);
  // Losing the head does not change the order by itself. It is chosen when the next piece is
  // added, which then goes into the left leg.
  EXPECT_EQ(f.Order(), kClassic);
  Add(f, 1);
  EXPECT_EQ(f.Order(), kReversed);
  EXPECT_FALSE(f.Body().ClassicList());
  EXPECT_TRUE(f.Slot(BodyPart::LeftLeg, 0).Activated());
}

TEST(BodyModelTest, AHeadlessBodyWithoutAWholeLegRegrowsTheHeadFirst) {
  // Five pieces are the head and the right arm. With no whole leg to stand on, the order stays
  // classic and the new piece starts the head again.
  PlayerFixture f("classic-regrow", {.startParts = 5});
  Knock(f, BodyPart::Head, 1);
  Add(f, 1);
  EXPECT_EQ(f.Order(), kClassic);
  EXPECT_TRUE(f.Body().ClassicList());
  EXPECT_EQ(Active(f), (Slots{{BodyPart::Head, 0},
                              {BodyPart::RightHand, 0},
                              {BodyPart::RightHand, 1},
                              {BodyPart::RightHand, 2}}));
}

TEST(BodyModelTest, TheReversedOrderFillsTheTorsoFromItsLastSlotAndStaysOnceTheHeadIsBack) {
  PlayerFixture f("reversed-torso", {.startParts = 13});
  Knock(f, BodyPart::Head, 1);
  // Empties the torso slot by slot. Together with the head and the left arm this leaves the right
  // arm and the right leg, 4 pieces, so the 11 added below complete the body.
  for (int i = 0; i < 4; ++i) Knock(f, BodyPart::Body, i);
  Knock(f, BodyPart::LeftHand, 0);
  Add(f, 2);  // the left leg
  EXPECT_TRUE(f.StepOf(BodyPart::LeftLeg).Ready());
  // The right leg is still whole and is passed over, so this piece is the first for the torso. It
  // goes into slot 3, the end nearest the legs.
  Add(f, 1);
  EXPECT_TRUE(f.Slot(BodyPart::Body, 3).Activated());
  EXPECT_FALSE(f.Slot(BodyPart::Body, 0).Activated());
  Add(f, 3);
  EXPECT_TRUE(f.StepOf(BodyPart::Body).Ready());
  Add(f, 1);  // an arm fills in its listed order, whatever the body's order
  EXPECT_TRUE(f.Slot(BodyPart::LeftHand, 0).Activated());
  EXPECT_FALSE(f.Slot(BodyPart::LeftHand, 2).Activated());
  Add(f, 2);
  Add(f, 1);  // the head holds a piece again, both legs are whole: the order stays reversed
  EXPECT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 1);
  Add(f, 1);
  EXPECT_EQ(f.Order(), kReversed);
  EXPECT_FALSE(f.Body().ClassicList());
  EXPECT_TRUE(f.Body().PlayerReady());
}

// Eight pieces fill the head and both arms. Slot 1 of the left arm comes off alone and leaves 2
// pieces. The next piece goes back into that gap and not into the torso, which is empty but later
// in the order.
TEST(BodyModelTest, ALostPieceIsRefilledInTheFirstFreeSlotAndCostsTheStageItsCompleteness) {
  PlayerFixture f("refill", {.startParts = 8});
  Knock(f, BodyPart::LeftHand, 1);
  const Step& arm = f.StepOf(BodyPart::LeftHand);
  EXPECT_FALSE(arm.Ready());
  EXPECT_EQ(arm.PartsCount(), 2);
  Add(f, 1);
  EXPECT_TRUE(f.Slot(BodyPart::LeftHand, 1).Activated());
  EXPECT_TRUE(f.StepOf(BodyPart::LeftHand).Ready());
  EXPECT_EQ(f.StepOf(BodyPart::LeftHand).PartsCount(), 3);
}

// The link between the head slots works one way: knocking off slot 0 leaves slot 1 in place, while
// knocking off slot 1 takes slot 0 along.
TEST(BodyModelTest, ActivePiecesListFlyingPiecesAndDropKnockedOnesInFillOrder) {
  PlayerFixture f("active-pieces", {.startParts = 3});
  Knock(f, BodyPart::Head, 0);
  EXPECT_EQ(Active(f), (Slots{{BodyPart::Head, 1}, {BodyPart::RightHand, 0}}));
}

TEST(BodyModelTest, ACompleteBodyTakesNoMorePiecesButStillRefreshesItsShape) {
  PlayerFixture f("complete-body", {.startParts = 15});
  EXPECT_TRUE(f.Body().PlayerReady());
  // Puts another animation on first. The check after Add then shows that the clip for the shape is
  // set again even though no slot was free. The count of 15 models shows that no surplus piece was
  // made.
  f.Animation().Fly(1, 0);
  Add(f, 1);
  EXPECT_EQ(f.ClipPlaying(), "twoLegs");
  EXPECT_EQ(Active(f).size(), 15u);
  EXPECT_EQ(f.CountInLevel("piece model"), 15);
}

}  // namespace
