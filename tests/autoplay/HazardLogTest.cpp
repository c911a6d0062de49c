// The hazard log beside the small player of the shared fixture, who runs straight down the track into one
// hazard: what the hazard cost and which kind of hazard ended the run, as the game's contacts tell it.
#include "autoplay/HazardLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/track/BarrierActivator.h"
#include "game/track/BarrierMoveTransition.h"
#include "game/track/BarrierRotateTransition.h"
#include "game/track/BarrierSwingTransition.h"
#include "game/track/Breakage.h"
#include "game/track/Obstacle.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
namespace bt = Wrenfold::BarrierTransitions;

// Where the hazards stand along the track; the activator's place and the expected progress of a
// hit are worked out from it.
constexpr float kHazardZ = 40;

// One kind of hazard. `what` becomes part of the test's name and so has underscores, while `name`
// is compared with the log's wording and may have spaces.
struct HazardCase {
  const char* what;
  const char* name;  // as the log names it
  // Puts a motion on the wall (it stays across the middle of the track whatever it does) or on an object
  // above it.
  std::function<void(engine::GameObject& wall, PlayerFixture& f)> motion;
};

// Makes a motion wait for the player by placing an activator line at z = 40 - 15 = 25, well before
// the wall. The line has to be in f.names before SetFields runs, since "@activator" is looked up
// there. `fields` is a copy, so the two entries added here do not reach the caller.
void Waits(engine::Component& motion, PlayerFixture& f, nlohmann::json fields) {
  engine::GameObject* line = f.scene.CreateObject("activator", &f.LevelRoot());
  line->transform().SetPosition({0, 1, kHazardZ - 15});
  auto* box = line->AddComponent<engine::BoxCollider>();
  box->SetSize({8, 3, 0.6f});
  box->SetIsTrigger(true);
  line->AddComponent<bt::BarrierActivator>();
  f.names.Add("activator", line);
  fields["_useActivator"] = true;
  fields["_activator"] = "@activator";
  testing_support::SetFields(motion, fields, &f.names);
}

// Slides the wall between markers 0.2 to either side of the middle. The wall is 7 wide, so even at
// its ends it still covers -3.3 to 3.3, and a player running straight cannot miss it.
void Slides(engine::GameObject& wall, PlayerFixture& f, bool waits) {
  for (auto [name, x] : {std::pair{"left", -0.2f}, std::pair{"right", 0.2f}}) {
    engine::GameObject* marker = f.scene.CreateObject(name, &f.LevelRoot());
    marker->transform().SetPosition({x, 1, kHazardZ});
    f.names.Add(name, marker);
  }
  const nlohmann::json fields = {{"_leftPoint", "@left"}, {"_rightPoint", "@right"}};
  auto* slide = wall.AddComponent<bt::BarrierMoveTransition>();
  if (waits)
    Waits(*slide, f, fields);
  else
    testing_support::SetFields(*slide, fields, &f.names);
}

// The standing wall has an empty function for its motion, which the test checks before calling.
const HazardCase kCases[] = {
    {"standing", "obstacle", {}},
    {"spinning", "spinning",
     [](engine::GameObject& wall, PlayerFixture&) {
       testing_support::SetFields(*wall.AddComponent<bt::BarrierRotateTransition>(), {{"_speed", 2}});
     }},
    {"sliding", "sliding", [](engine::GameObject& wall, PlayerFixture& f) { Slides(wall, f, false); }},
    {"triggered_sliding", "triggered sliding",
     [](engine::GameObject& wall, PlayerFixture& f) { Slides(wall, f, true); }},
    {"swinging_from_above", "swinging",
     [](engine::GameObject& wall, PlayerFixture&) {
       // The motion goes on the wall's holder and not on the wall, so the log must name the hazard
       // by a motion further up the hierarchy. An angle of 10 keeps the wall across the middle.
       engine::Transform* hinge = wall.transform().Parent();
       testing_support::SetFields(*hinge->gameObject().AddComponent<bt::BarrierSwingTransition>(),
                                  {{"_angle", 10}, {"_durationTo", 0.8}, {"_durationFrom", 0.8}});
     }},
};

// GoogleTest finds this by the argument's type and prints the case by name in its messages; it has
// to stay in the same namespace as HazardCase.
void PrintTo(const HazardCase& c, std::ostream* out) {
  *out << c.what;
}

// Sets up one hazard on the track and runs the player into it, with the log watching. The log is
// given the body's address, and as it is declared after the fixture that owns the body, it is
// destroyed first.
class HazardLogTest : public testing::TestWithParam<HazardCase> {
 protected:
  // A trigger box of `size` under a holder at the middle of the track, carrying T.
  template <class T>
  engine::GameObject& Place(Vec3 size) {
    engine::GameObject* holder = f.scene.CreateObject("holder", &f.LevelRoot());
    holder->transform().SetPosition({0, 0, kHazardZ});
    engine::GameObject* object = f.scene.CreateObject("hazard", &holder->transform());
    object->transform().SetLocalPosition({0, 1, 0});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    object->AddComponent<T>();
    return *object;
  }

  // Runs straight from the start button past the hazard or until the run ends.
  void RunPast(float z) {
    f.PressStart();
    // The log begins after the hazard and its motion are in place and before the first frame, then
    // looks once after every frame. The limit of 3600 frames ends the loop if the player never
    // gets past `z`.
    log.Begin(f.LevelRoot().gameObject(), &f.Body());
    for (int frame = 0; frame < 60 * 60 && f.Player().transform().Position().z < z; ++frame) {
      if (!LevelManager::Default()->Playing()) break;
      f.Frame();
      log.AfterFrame(f.Player().transform().Position().z);
    }
  }

  PlayerFixture f{"hazard-log", {.startParts = 6}};
  HazardLog log;
};

// The pieces of all hits must add up to what the body lost: starting with 6 and ending with 2, the
// hits have to total 4. A wall may take its pieces in several hits, so they are summed, and each
// must carry the right name and lie between z 37 and 43.
TEST_P(HazardLogTest, ChargesThePiecesAWallTookToItsKind) {
  engine::GameObject& wall = Place<Obstacle>({7, 2, 0.4f});
  if (GetParam().motion) GetParam().motion(wall, f);
  const int pieces = static_cast<int>(f.Body().ActivePieces().size());
  RunPast(kHazardZ + 10);
  // With no hits the loop below would check nothing, so the test stops here.
  ASSERT_FALSE(log.Hits().empty());
  int charged = 0;
  for (const HazardLog::Hit& hit : log.Hits()) {
    EXPECT_EQ(HazardName(hit.hazard), GetParam().name);
    EXPECT_NEAR(hit.progress, kHazardZ, 3);
    charged += hit.pieces;
  }
  EXPECT_EQ(charged, pieces - static_cast<int>(f.Body().ActivePieces().size()));
  const std::optional<HazardLog::Hit> fatal = log.Fatal();
  // A fatal hit is reported exactly when the wall took the last piece; a player who gets through
  // with some left has none.
  EXPECT_EQ(fatal.has_value(), f.Body().ActivePieces().empty());
  if (fatal) {
    EXPECT_EQ(HazardName(fatal->hazard), GetParam().name);
  }
}

INSTANTIATE_TEST_SUITE_P(HazardLog, HazardLogTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A gap ends the run by a fall and not by taking pieces, so the log has to name it as fatal while
// its list of hits stays empty. The loop runs until play stops, or for 1800 frames at most, and
// the check after it tells the two apart.
TEST(HazardLogGapTest, AFallIntoAGapEndsTheRunOnTheGap) {
  PlayerFixture f("hazard-log-gap", {.startParts = 6});
  engine::GameObject* gap = f.scene.CreateObject("gap", &f.LevelRoot());
  gap->transform().SetPosition({0, 0, kHazardZ});
  auto* box = gap->AddComponent<engine::BoxCollider>();
  box->SetSize({7, 1, 4});
  box->SetIsTrigger(true);
  gap->AddComponent<Breakage>();
  HazardLog log;
  f.PressStart();
  log.Begin(f.LevelRoot().gameObject(), &f.Body());
  for (int frame = 0; frame < 60 * 30 && LevelManager::Default()->Playing(); ++frame) {
    f.Frame();
    log.AfterFrame(f.Player().transform().Position().z);
  }
  ASSERT_FALSE(LevelManager::Default()->Playing());
  const std::optional<HazardLog::Hit> fatal = log.Fatal();
  ASSERT_TRUE(fatal);
  EXPECT_EQ(HazardName(fatal->hazard), "gap");
  EXPECT_TRUE(log.Hits().empty());
}

}  // namespace
