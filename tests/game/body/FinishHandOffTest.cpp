/*
 * Runs a player over the finish line and checks how the pieces are handed to the column. Five
 * pieces are seated and a sixth is still in flight when play stops; from that moment they leave
 * one by one, and each leaves two bricks and one "collect" sound. Positions and sound times are
 * compared only after 1.5 s, when the last piece has arrived.
 */
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

TEST(FinishHandOffTest, EachPieceLeavesOneByOneForTheColumnAndLeavesTwoBricks) {
  PlayerFixture f("finish", {.startParts = 5});
  f.PressStart();
  f.Seconds(1);
  Finish& finish = f.PlaceFinish(f.Player().transform().Position().z + 8);
  const Vec3 base = finish.transform().Position();
  // One more piece launched just before the line: it is handed over while still flying in.
  while (f.Player().transform().Position().z < base.z - 3) f.Frame();
  f.Body().AddPart(f.Player().transform().Position());
  PieceOfBodyPart& late = f.Slot(BodyPart::LeftHand, 0);
  // At most 300 frames, so a run that never ends fails the next assertion instead of hanging.
  for (int i = 0; i < 300 && LevelManager::Default()->Playing(); ++i) f.Frame();
  ASSERT_FALSE(LevelManager::Default()->Playing());
  ASSERT_EQ(late.GetPieceState(), PieceState::InProgress) << "the line came after the late piece had landed";
  double handOff = f.scene.GetClock().time;

  f.Seconds(1.5f);
  EXPECT_EQ(finish.PieceCount(), 6);
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Win);
  EXPECT_EQ(f.CountInLevel("piece model"), 0);
  EXPECT_FALSE(late.GetComponent<engine::SkinnedMeshRenderer>()->Enabled());  // it does not land again
  // Handing a piece over is not a loss: its slot stays activated and the body still lists all six.
  EXPECT_TRUE(late.Activated());
  EXPECT_EQ(f.Body().ActivePieces().size(), 6u);

  std::vector<engine::Transform*> bricks;
  for (engine::Transform* child : finish.transform().Children())
    if (child->gameObject().Name() == "brick") bricks.push_back(child);
  ASSERT_EQ(bricks.size(), 12u);
  // Bricks come in pairs, one to the left and one to the right of the piece's place. For i = 2
  // these are bricks 4 and 5, at height 2 above the base and one unit to either side.
  for (int i = 0; i < 6; ++i) {
    Vec3 slot = base + Vec3(0, static_cast<float>(i), 0);
    EXPECT_LT(glm::distance(bricks[2 * i]->Position(), slot - finish.transform().Right()), 1e-4f) << i;
    EXPECT_LT(glm::distance(bricks[2 * i + 1]->Position(), slot + finish.transform().Right()), 1e-4f) << i;
    EXPECT_NEAR(bricks[2 * i]->EulerAngles().y, 90, 1e-3f);
  }

  std::vector<double> collects;
  for (const auto& voice : engine::AudioSystem::Of(f.scene).Recording()->Played())
    if (voice.clip == "collect") collects.push_back(voice.time);
  ASSERT_EQ(collects.size(), 6u);
  // Sound i is due 0.1 * i seconds after the hand-off, the sixth at 0.5 s, with one frame of
  // tolerance.
  for (size_t i = 0; i < collects.size(); ++i)
    EXPECT_NEAR(collects[i] - handOff, 0.1 * static_cast<double>(i), 1.0 / 60 + 1e-6) << i;
}

}  // namespace
