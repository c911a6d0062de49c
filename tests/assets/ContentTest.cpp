#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/ShippedGame.h"
#include "engine/anim/AnimationClip.h"
#include "engine/data/DataIndex.h"
#include "engine/render/Material.h"
#include "engine/render/TrackShape.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/body/AdditionalDetails.h"
#include "game/body/Part.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelSettings.h"
#include "game/player/PlayerBase.h"
#include "game/track/Breakage.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"

namespace {

using testing_support::AllBelow;
using testing_support::ShippedGame;

// The player test compares this with the slots really on the body, so the two have to change
// together.
constexpr int kBodyPieces = 19;

TEST(ShippedContent, EveryDataFileChecksClean) {
  ShippedGame game("content-files");
  const std::vector<engine::DataFile>& files = game.loader.Data().Index().Files();
  // A lower limit on the count keeps an empty or half-read index from passing with nothing to
  // check.
  EXPECT_GE(files.size(), 60u);
  // ADD_FAILURE does not end the test, so one run lists every problem of the index and of the
  // single files.
  for (const std::string& problem : game.loader.Data().Index().Problems()) ADD_FAILURE() << problem;
  for (const engine::DataFile& file : files)
    for (const std::string& line : game.loader.Data().CheckFile(file.path).errors) ADD_FAILURE() << line;
}

// What a level must bring for the game to play it, read from the loaded template.
struct LevelFacts {
  int roots = 0, followers = 0, players = 0, finishes = 0;
  float finishDistance = 0;  // from where the follower starts
  int itemPieces = 0;
  std::vector<float> boards;        // factors, bottom to top
  std::vector<float> boardHeights;  // above the finish, where the column's layer of that height reaches them
  std::vector<std::string> openGaps;  // gaps in the track with no breakage over them
};

LevelFacts Survey(engine::GameObject& level) {
  LevelFacts facts;
  facts.roots = static_cast<int>(AllBelow<LevelSettings>(level).size());
  auto followers = AllBelow<engine::SplineFollower>(level);
  facts.followers = static_cast<int>(followers.size());
  facts.players = static_cast<int>(AllBelow<PlayerBase>(level).size());
  auto finishes = AllBelow<Finish>(level);
  facts.finishes = static_cast<int>(finishes.size());
  engine::SplinePath* path = followers.empty() ? nullptr : followers.front()->Path();
  if (path && !finishes.empty())
    facts.finishDistance =
        path->NearestDistance(finishes.front()->transform().Position()) - followers.front()->StartDistance();
  for (const Part* item : AllBelow<Part>(level)) facts.itemPieces += item->addedCount;
  for (const Multiplier* board : AllBelow<Multiplier>(level)) {
    facts.boards.push_back(board->MultiplierAmount());
    facts.boardHeights.push_back(board->transform().LocalPosition().y);
  }
  auto breakages = AllBelow<Breakage>(level);
  for (const engine::TrackShape* track : AllBelow<engine::TrackShape>(level))
    for (const engine::TrackGap& gap : track->Profile().gaps) {
      bool covered = path && std::any_of(breakages.begin(), breakages.end(), [&](const Breakage* b) {
                       const float at = path->NearestDistance(b->transform().Position());
                       return at >= gap.from && at <= gap.to;
                     });
      if (!covered) facts.openGaps.push_back(std::to_string(gap.from) + ".." + std::to_string(gap.to));
    }
  return facts;
}

TEST(ShippedContent, EveryLevelOfTheListHoldsWhatThePlayerNeeds) {
  ShippedGame game("content-levels");
  ASSERT_TRUE(game.LoadMainScene());
  const std::vector<Level>& levels = LevelManager::Default()->Levels;
  ASSERT_GE(levels.size(), 20u);
  std::set<const engine::Material*> skies;
  std::set<std::vector<float>> layouts;
  float previousLength = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    ASSERT_TRUE(levels[i].LevelPrefab);
    ASSERT_TRUE(levels[i].SkyboxMaterial);
    skies.insert(levels[i].SkyboxMaterial.Get());
    const LevelFacts facts = Survey(*levels[i].LevelPrefab);
    EXPECT_EQ(facts.roots, 1);
    EXPECT_EQ(facts.followers, 1);
    EXPECT_EQ(facts.players, 1);
    EXPECT_EQ(facts.finishes, 1);
    // 20 to 40 seconds of running at 9 units a second, each level at least as long as the one before.
    EXPECT_GE(facts.finishDistance, 180);
    EXPECT_LE(facts.finishDistance, 360);
    EXPECT_GE(facts.finishDistance, previousLength);
    previousLength = facts.finishDistance;
    // Enough to fill the body with a few to spare, counting the two pieces it starts with: a hit or a
    // missed item shows at the boards.
    EXPECT_GE(facts.itemPieces + 2, 1.05 * kBodyPieces);
    EXPECT_LE(facts.itemPieces + 2, 1.4 * kBodyPieces);
    // Boards rise in factor and height to x5, which the whole body reaches and one piece less does not.
    ASSERT_GE(facts.boards.size(), 5u);
    EXPECT_TRUE(std::is_sorted(facts.boards.begin(), facts.boards.end(), std::less_equal<>()));
    EXPECT_TRUE(std::is_sorted(facts.boardHeights.begin(), facts.boardHeights.end(), std::less_equal<>()));
    EXPECT_EQ(facts.boards.back(), 5);
    EXPECT_EQ(facts.boardHeights.back(), kBodyPieces - 1);
    layouts.insert(facts.boardHeights);
    EXPECT_TRUE(facts.openGaps.empty()) << facts.openGaps.front();
  }
  EXPECT_EQ(skies.size(), levels.size()) << "each level has its own sky";
  EXPECT_GE(layouts.size(), 3u) << "finish layouts";
}

TEST(ShippedContent, PlayerGrowsSixStagesOfChainedPiecesOnItsBones) {
  ShippedGame game("content-player");
  engine::GameObject* player = game.Template("Player");
  ASSERT_TRUE(player);
  auto* body = player->GetComponent<PlayerCollectionSystem>();
  ASSERT_TRUE(body);
  std::vector<BodyPart> order;
  int pieces = 0, withDetails = 0;
  // Steps are read in their stored order, which is the order of growth compared after the loop.
  for (const Step& step : body->Steps()) {
    order.push_back(step.GetBodyPart());
    EXPECT_GE(step.Parts().size(), 2u);
    EXPECT_LE(step.Parts().size(), 4u);
    pieces += static_cast<int>(step.Parts().size());
    // Counts the steps that bring additional details, not the details themselves.
    withDetails += step.GetAdditionalDetails().empty() ? 0 : 1;
    for (const auto& slot : step.Parts()) {
      // A null slot ends the test here, before the lines below dereference it.
      ASSERT_TRUE(slot);
      EXPECT_EQ(slot->GetBodyPart(), step.GetBodyPart());
      EXPECT_TRUE(slot->Animation().Model()) << slot->gameObject().Name();
    }
  }
  EXPECT_EQ(order, (std::vector<BodyPart>{BodyPart::Head, BodyPart::RightHand, BodyPart::LeftHand,
                                          BodyPart::Body, BodyPart::RightLeg, BodyPart::LeftLeg}));
  EXPECT_EQ(pieces, kBodyPieces);
  EXPECT_GE(withDetails, 3);
  // A hit on an upper limb takes what hangs on it: the first slot of every limb holds the next, which holds
  // the last.
  for (const Step& step : body->Steps()) {
    // Head and Body are left out, as the chain is required of the two arms and two legs only.
    if (step.GetBodyPart() == BodyPart::Head || step.GetBodyPart() == BodyPart::Body) continue;
    const auto& slots = step.Parts();
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(slots.front()->NextPieces().size(), 1u);
    // Get() compares the pieces themselves, so a link to a different piece of the same kind fails.
    EXPECT_EQ(slots.front()->NextPieces().front().Get(), slots[1].Get());
    ASSERT_EQ(slots[1]->NextPieces().size(), 1u);
    EXPECT_EQ(slots[1]->NextPieces().front().Get(), slots[2].Get());
  }
}

// The limits apply to the time seen in play, which is the clip's length divided by speed.
struct ClipTiming {
  const char* name;
  float speed;
  float minLoop, maxLoop;  // seconds of play
  bool loops;
};

TEST(ShippedContent, ClipsLoopAtAReadablePaceAtTheirPlaybackSpeed) {
  // At speed 0.25 a limit of 0.5 to 0.8 seconds asks for a clip 0.125 to 0.2 seconds long; one of
  // 0.16 plays for 0.64.
  const ClipTiming clips[] = {
      {"HeadRoll", 0.25f, 0.5f, 0.8f, true},
      {"CrawlRightArm", 0.25f, 0.5f, 0.8f, true},
      {"CrawlLeftArm", 0.25f, 0.5f, 0.8f, true},
      {"WalkOnHands", 0.25f, 0.5f, 0.8f, true},
      {"HopRightLeg", 0.25f, 0.5f, 0.8f, true},
      {"HopLeftLeg", 0.25f, 0.5f, 0.8f, true},
      {"RunTwoLegs", 0.25f, 0.5f, 0.8f, true},
      {"FinishDance", 1, 0.8f, 2, true},
      {"Fall", 1, 0.5f, 1.5f, true},
      {"Fly", 1, 0.5f, 1.5f, true},
      // A jump of 2 d seconds plays the flip at 1 / (3 d): two thirds of a second of clip time is one flip.
      {"Flip", 1, 0.66f, 0.67f, false},
  };
  ShippedGame game("content-clips");
  for (const ClipTiming& timing : clips) {
    // Adds the clip's name to any failure in this pass, since the checks below print only numbers.
    SCOPED_TRACE(timing.name);
    auto* clip = game.test.app.GetResources().Load<engine::AnimationClip>(timing.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Loop(), timing.loops);
    EXPECT_GE(clip->Length() / timing.speed, timing.minLoop);
    EXPECT_LE(clip->Length() / timing.speed, timing.maxLoop);
    EXPECT_GE(clip->Tracks().size(), 12u) << "every bone of the rig is keyed";
  }
}

}  // namespace
