// Long frames (a hitch on a phone, a busy browser tab) at the runner's speeds: every trigger on the track
// still sees the body's pieces (what obstacles and items react to) and the player root (what gaps react to),
// at every phase of the frames against the trigger's place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TrackObjects.h"
#include "game/body/PieceController.h"

namespace {

using testing_support::PlayerFixture;

// A trigger as thin as the thinnest on the shipped tracks, across the track and up past the head.
constexpr engine::Vec3 kTriggerSize{6, 4, 0.6f};
constexpr int kPhases = 40;

struct RunnerProbe : engine::Component {
  ENGINE_COMPONENT(RunnerProbe)
  bool piece = false;
  bool root = false;
  void OnTriggerEntered(engine::Collider& other) override {
    const auto* controller = other.gameObject().GetComponent<PieceController>();
    const PieceOfBodyPart* slot = controller ? controller->PieceOfBodyPart() : nullptr;
    piece = piece || (slot && slot->Activated());
    root = root || other.gameObject().GetComponent<PlayerBase>();
  }
};

struct LongFrameCase {
  const char* what;
  float frameTime;
  float speed;  // 9: running, 18: a jump plate's double speed
};

class LongFrames : public testing::TestWithParam<LongFrameCase> {};

TEST_P(LongFrames, NoTriggerIsPassedUnseen) {
  const LongFrameCase& c = GetParam();
  PlayerFixture f("long-frames", {.startParts = 2, .trackLength = 1500});
  // Trigger i lies i / 40 of a frame's advance further on than a whole number of advances past the one
  // before: once the runner's pace is steady, the 40 triggers meet the frames at 40 phases.
  const float advance = c.speed * c.frameTime;
  const float spacing = std::ceil(5 / advance) * advance + advance / kPhases;
  std::vector<RunnerProbe*> probes;
  for (int i = 0; i < kPhases; ++i) {
    const engine::Vec3 at(0, kTriggerSize.y / 2, 40 + spacing * static_cast<float>(i));
    probes.push_back(&track_fixture::AddTrigger<RunnerProbe>(f, "probe", at, kTriggerSize));
  }
  f.PressStart();
  f.Follower().SetFollowSpeed(c.speed);
  const float end = probes.back()->transform().Position().z + 3;
  for (int frame = 0; frame < 4000 && f.Player().transform().Position().z < end; ++frame)
    f.scene.Frame(c.frameTime);
  ASSERT_GE(f.Player().transform().Position().z, end);
  for (int i = 0; i < kPhases; ++i) {
    EXPECT_TRUE(probes[i]->piece) << "phase " << i << ": no piece seen";
    EXPECT_TRUE(probes[i]->root) << "phase " << i << ": the player root not seen";
  }
}

INSTANTIATE_TEST_SUITE_P(Hitches, LongFrames,
                         testing::Values(LongFrameCase{"Run60Hz", 1.0f / 60, 9},
                                         LongFrameCase{"Run200ms", 0.2f, 9},
                                         LongFrameCase{"Run340ms", 0.34f, 9},
                                         LongFrameCase{"Jump60Hz", 1.0f / 60, 18},
                                         LongFrameCase{"Jump100ms", 0.1f, 18}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
