/*
 * Runs the player over a finish line and checks what follows: the column of bricks, the win, the
 * reward, the camera and the boards' labels and pulse. Most tests share one course: build the
 * fixture with some start parts, add a FinishLine, wait a second, press start, call RunToTheLine
 * and then step frames until the win. The number of start parts fixes the column's height, and
 * with it the highest board and the reward. The fixture must be made before the line, which builds
 * its objects in the fixture's scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FinishLine.h"
#include "support/CaseNames.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
using track_fixture::ActivePieceCount;
using track_fixture::FinishLine;

bool Won() {
  return UIManager::Default()->CurState() == UIManager::State::Win;
}

class Layouts : public testing::TestWithParam<int> {};

// Each piece adds a layer of two bricks and raises the marker by one; the win comes after the last piece
// only, with the physics step in which its bricks meet their board (frames of 1/60 s hold one step at most).
TEST_P(Layouts, NPiecesMakeNLayersAndOneWin) {
  const int n = GetParam();
  PlayerFixture f("finish-layers", {.startParts = n});
  FinishLine line(f, {0, 0, 15}, {1.2f, 1.5f, 3});
  // Gives the start pieces time to take their places; the count is asserted before the run depends
  // on it.
  f.Seconds(1);
  ASSERT_EQ(ActivePieceCount(f), n);
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  EXPECT_EQ(line.camera->Priority(), 15);
  EXPECT_EQ(f.ClipPlaying(), "fly");
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
  EXPECT_FALSE(line.confetti->gameObject().ActiveSelf());
  // -1 means that the last piece has not been laid yet.
  int64_t stepOfLastPiece = -1;
  for (int frame = 0; frame < 240; ++frame) {
    f.Frame();
    const int64_t step = f.scene.GetClock().physicsStepCount;
    // Notes the physics step at which the count first reaches n. If that is step 50, the win must
    // be absent in each frame that still reads 50 and present from 51 on; a frame without a
    // physics step changes nothing.
    if (line.finish->PieceCount() == n && stepOfLastPiece < 0) stepOfLastPiece = step;
    EXPECT_EQ(Won(), stepOfLastPiece >= 0 && step > stepOfLastPiece) << "frame " << frame;
    // Checked in every frame, so a piece is never counted with only one of its two bricks in
    // place.
    EXPECT_EQ(static_cast<int>(line.Bricks().size()), 2 * line.finish->PieceCount());
  }
  EXPECT_EQ(line.finish->PieceCount(), n);
  EXPECT_EQ(f.SoundCount("win"), 1);
  EXPECT_FLOAT_EQ(line.marker->Position().y, static_cast<float>(n));
  EXPECT_TRUE(line.confetti->gameObject().ActiveSelf());
  EXPECT_EQ(ActivePieceCount(f), n);  // laid out, still counted for the reward
}

INSTANTIATE_TEST_SUITE_P(Pieces, Layouts, testing::Values(1, 3, 8),
                         [](const auto& c) { return testing_support::Name("Pieces", c.param); });

TEST(FinishTest, WithoutAPieceTheWinComesAtOnceWithNoReward) {
  PlayerFixture f("finish-empty", {.startParts = 0});
  FinishLine line(f, {0, 0, 15}, {1.2f, 1.5f, 3});
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  // No frame runs between the crossing and this check, so the win has to fall into the same frame
  // as the crossing.
  EXPECT_TRUE(Won());
  EXPECT_EQ(line.finish->FinishPieceCount(), 0);
  // A further second would reveal a late brick or a second win sound.
  f.Seconds(1);
  EXPECT_EQ(line.Bricks().size(), 0u);
  EXPECT_EQ(f.SoundCount("win"), 1);
}

// The reward is the piece count times the factor reached, cut to a whole number. Layers start at
// height 0, so 7 pieces fill heights 0 to 6 and end in board 1: 7 * 1.5 = 10.5 gives 10.
struct RewardCase {
  int pieces;
  std::vector<float> factors;
  float reached;
  int reward;
};

class Rewards : public testing::TestWithParam<RewardCase> {};

TEST_P(Rewards, HighestBoardReachedTimesThePiecesTruncated) {
  PlayerFixture f("finish-reward", {.startParts = GetParam().pieces});
  FinishLine line(f, {0, 0, 15}, GetParam().factors);
  f.Seconds(1);
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  while (!Won() && f.scene.GetClock().time < 30) f.Frame();
  // What the win screen reads as it opens: final already, also when the last layer reaches a higher board.
  EXPECT_EQ(line.finish->FinishPieceCount(), GetParam().reward) << "at the win";
  // Leaves time for the labels to fade in, then reads the reward again: it must not move after the
  // win.
  f.Seconds(2.5f);
  ASSERT_TRUE(Won());
  ASSERT_NE(line.finish->CurrentMultiplier(), nullptr);
  EXPECT_FLOAT_EQ(line.finish->CurrentMultiplier()->MultiplierAmount(), GetParam().reached);
  EXPECT_EQ(line.finish->FinishPieceCount(), GetParam().reward);
  // Bricks take the colour of the board they stand in; only reached boards show their label.
  for (const FinishBrik* brick : line.Bricks())
    EXPECT_EQ(FinishLine::MaterialOf(*brick), line.materials[brick->transform().Position().y < 3.5f ? 0 : 1]);
  EXPECT_FLOAT_EQ(line.LabelAlpha(0), 1);
  EXPECT_FLOAT_EQ(line.LabelAlpha(1), 1);
  // Board 2 begins at 7.5, above the highest brick in both cases.
  EXPECT_FLOAT_EQ(line.LabelAlpha(2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Rewards,
    testing::Values(
        RewardCase{7, {1.2f, 1.5f, 3}, 1.5f, 10},  // 10.5
                                                   // The fifth and last layer is the first in the x2 board.
        RewardCase{5, {1.2f, 2, 3}, 2, 10}),
    [](const auto& c) { return testing_support::Name("Pieces", c.param.pieces); });

TEST(FinishTest, AtTheWinTheFinishCameraTurnsToTheBoardWhichPulsesWithoutEnd) {
  // Five pieces put only the last layer, at height 4, into board 1, so the board the camera turns
  // to is settled just before the win.
  PlayerFixture f("finish-pulse", {.startParts = 5});
  FinishLine line(f, {0, 0, 15}, {1.2f, 2, 3});
  f.Seconds(1);
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  while (!Won()) f.Frame();
  engine::Transform& board = line.boards[1]->transform();
  // At the win itself the camera still follows the player; the turn comes within the next 0.15 s.
  EXPECT_EQ(line.camera->Follow(), &f.Player().transform());
  f.Seconds(0.15f);
  EXPECT_EQ(line.camera->Follow(), &board);
  EXPECT_EQ(line.camera->LookAt(), &board);
  // (seconds after the win, scale): rest until 1.25 s, a quarter up by 1.5 s, back to 1 by 1.75 s, again.
  const std::vector<std::pair<float, float>> samples = {
      {1.2f, 1}, {1.5f, 1.25f}, {1.75f, 1}, {2.7f, 1}, {3.0f, 1.25f}};
  // Time already spent since the win. Each sample waits only for the difference, so the first wait
  // is 1.2 - 0.15 = 1.05 s.
  float now = 0.15f;
  for (const auto& [at, scale] : samples) {
    f.Seconds(at - now);
    now = at;
    EXPECT_NEAR(board.LocalScale().x, scale, 0.02f) << "at " << at << " s";
  }
}

TEST(FinishTest, WithoutABoardReachedTheRewardIsZeroUnlessTheEditorChoseOne) {
  // The fixture is made anew in each pass, so the run without an editor board leaves nothing
  // behind for the second.
  for (const char* editorBoard : {static_cast<const char*>(nullptr), "board 1"}) {
    PlayerFixture f("finish-unreached", {.startParts = 2});
    FinishLine line(f, {0, 0, 15}, {1.5f, 3}, editorBoard);
    // The boards hang out of the column's reach.
    for (Multiplier* board : line.boards)
      board->transform().SetPosition(board->transform().Position() + Vec3(0, 20, 0));
    f.Seconds(1);
    f.PressStart();
    ASSERT_TRUE(line.RunToTheLine());
    // Board 1 is watched in both passes: it must pulse when chosen and keep its scale when not.
    engine::Transform& chosen = line.boards[1]->transform();
    float largest = 0;
    // 180 frames are 3 s, enough for laying two pieces, the win and the first peak of the pulse.
    for (int frame = 0; frame < 180; ++frame) {
      f.Frame();
      largest = std::max(largest, chosen.LocalScale().x);
    }
    ASSERT_TRUE(Won());
    // Two pieces times the factor 3 of board 1.
    EXPECT_EQ(line.finish->FinishPieceCount(), editorBoard ? 6 : 0);
    EXPECT_EQ(line.camera->Follow(), editorBoard ? &chosen : &f.Player().transform());
    EXPECT_NEAR(largest, editorBoard ? 1.25f : 1, 1e-3f) << "pulse";
    // Being chosen in the editor is not being reached: the label stays hidden although the board
    // counts for the reward.
    EXPECT_FLOAT_EQ(line.LabelAlpha(1), 0);
    for (const FinishBrik* brick : line.Bricks()) EXPECT_FALSE(brick->Active());
  }
}

TEST(FinishTest, TheColumnStandsOnTheFinishAndLiftsThePlayerInPlace) {
  PlayerFixture f("finish-column", {.startParts = 3});
  // The finish is off the origin in x and y, so a column built from world zero or from the
  // player's position would show.
  FinishLine line(f, {2, 1, 50}, {1.5f});
  f.Seconds(1);
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  const Vec3 atLine = f.Player().transform().Position();
  std::vector<float> heights;
  while (!Won()) {
    f.Frame();
    const Vec3 p = f.Player().transform().Position();
    EXPECT_FLOAT_EQ(p.x, atLine.x);
    EXPECT_FLOAT_EQ(p.z, atLine.z);
    heights.push_back(p.y);
  }
  // The lift may pause between pieces but never lets the player sink.
  EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
  EXPECT_GT(heights.back(), atLine.y + 0.5f);
  const Vec3 atWin = f.Player().transform().Position();
  f.Seconds(1);
  // An exact comparison: after the win the player does not drift at all.
  EXPECT_EQ(f.Player().transform().Position(), atWin);

  std::vector<Vec3> positions;
  for (const FinishBrik* brick : line.Bricks()) positions.push_back(brick->transform().Position());
  std::vector<Vec3> expected;
  // Three layers from the finish's own height up, each with a brick one unit to either side of x =
  // 2. The comparison goes by index, so it also fixes the order: bottom layer first, smaller x
  // first.
  for (float y : {1, 2, 3}) expected.insert(expected.end(), {Vec3(1, y, 50), Vec3(3, y, 50)});
  ASSERT_EQ(positions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_LT(glm::distance(positions[i], expected[i]), 1e-4f) << i;
}

TEST(FinishTest, ABrickThatPassesTwoBoardsKeepsTheFirstColourAndMakesTheSecondCurrent) {
  PlayerFixture f("finish-two-boards");
  FinishLine line(f, {0, 0, 15}, {1.5f, 2, 3});
  engine::GameObject* brick = engine::Instantiate(*line.bricks[0], &line.finish->transform());
  // Below board 0, whose volume begins at -0.5, so the brick can finish growing before it meets a
  // board.
  brick->transform().SetPosition({1, -3, 15});
  f.Frames(2);
  EXPECT_LT(brick->transform().LocalScale().x, 1);  // growing in
  f.Seconds(0.3f);
  EXPECT_EQ(brick->transform().LocalScale(), Vec3(1));
  // Nine units in 36 steps are 0.25 a step, less than the brick's height, so it cannot skip a
  // board. It ends at height 6, inside board 1 and short of board 2 at 7.5.
  track_fixture::Sweep(*brick, {1, -3, 15}, {1, 6, 15}, 36, [&] { f.Frame(); });
  EXPECT_EQ(FinishLine::MaterialOf(*brick->GetComponent<FinishBrik>()), line.materials[0]);
  EXPECT_EQ(line.finish->CurrentMultiplier(), line.boards[1]);
  // Time for the labels of the two boards passed to fade in fully.
  f.Seconds(0.6f);
  EXPECT_FLOAT_EQ(line.LabelAlpha(0), 1);
  EXPECT_FLOAT_EQ(line.LabelAlpha(1), 1);
  EXPECT_FLOAT_EQ(line.LabelAlpha(2), 0);
}

// The body leaving the line's volume and entering it again (here moved by hand) lays nothing out again.
TEST(FinishTest, ASecondEntryIntoTheLineLaysNothingOutAgain) {
  PlayerFixture f("finish-twice", {.startParts = 4});
  FinishLine line(f, {0, 0, 15}, {1.2f, 1.5f, 3});
  f.Seconds(1);
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  engine::Transform& player = f.Player().transform();
  const Vec3 inside = player.Position();
  // Five units along the track clear the line's box, which is only 1 deep; the two frames after
  // each move let physics notice the exit and the new entry.
  player.SetPosition(inside + Vec3(0, 0, 5));
  f.Frames(2);
  player.SetPosition(inside);
  f.Frames(2);
  // Long enough for the four pieces to be laid, and for a repeated layout to show up as extra
  // bricks.
  f.Seconds(2);
  EXPECT_EQ(line.finish->PieceCount(), 4);
  EXPECT_EQ(line.Bricks().size(), 8u);
  EXPECT_EQ(f.SoundCount("win"), 1);
}

}  // namespace
