/*
 * Drives the OpenAL backend directly, with source ids and clips instead of a scene, and checks
 * which voices play after stops, pauses and a full pool. WaveOutputPath is called before a device
 * is opened; the last test then reads that file back to prove that sound reached the output. The
 * time given to Update is made up by the tests, while OpenAL plays in real time.
 */
#include "engine/audio/OpenALBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/WavReader.h"
#include "engine/audio/WaveOutput.h"
#include "support/AllocationCounter.h"

namespace engine {
namespace {

// A mono 440 Hz sine with a peak of 12000. The count is cut to whole samples: 0.5 s gives 11025
// and 0.2 s gives 4410.
AudioClip Tone(const std::string& name, double seconds) {
  std::vector<int16_t> samples;
  const int count = static_cast<int>(seconds * 22050);
  for (int i = 0; i < count; ++i)
    samples.push_back(static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * i / 22050.0)));
  return AudioClip(name, samples, 22050, 1);
}

class OpenALBackendTest : public testing::Test {
 protected:
  void SetUp() override { WaveOutputPath(); }
  // Separate from SetUp because one test needs a backend that has failed to open. ASSERT_TRUE
  // requires a function returning void, so the result shows as a test failure, not a return value.
  void Open() {
    std::string error;
    ASSERT_TRUE(backend.Open(nullptr, error)) << error;
  }

  OpenALBackend backend;
  AudioClip music = Tone("music", 0.5);
  AudioClip blip = Tone("blip", 0.5);
};

TEST_F(OpenALBackendTest, MissingDeviceFailsAndLeavesASilentBackend) {
  std::string error;
  EXPECT_FALSE(backend.Open("no such sound card", error));
  // The bare reason, without prefix or ending: AudioSystem wraps it into its own log line.
  EXPECT_EQ(error, "cannot open the sound device \"no such sound card\"");
  EXPECT_FALSE(backend.IsOpen());

  // Callers need not check IsOpen first: every call here must be harmless on a closed backend, and
  // nothing may count as playing.
  backend.Update(0);
  backend.Play(1, blip, 1, false, VoiceKind::Main);
  backend.SetVolume(1, 0.5f);
  EXPECT_FALSE(backend.IsPlaying(1));
  backend.Stop(1);
  backend.Release(1);
}

TEST_F(OpenALBackendTest, StopEndsTheMainVoiceAndPlayStartsItAgain) {
  Open();

  backend.Play(1, music, 1, true, VoiceKind::Main);
  backend.Play(1, blip, 1, false, VoiceKind::OneShot);
  EXPECT_TRUE(backend.IsPlaying(1));
  EXPECT_FALSE(backend.IsPlaying(2));

  backend.Stop(1);
  // Stop is given an Update with later time before the voice must be gone. Release, further down,
  // must take effect at once.
  backend.Update(0.02);
  EXPECT_FALSE(backend.IsPlaying(1));
  backend.Play(1, music, 1, true, VoiceKind::Main);
  EXPECT_TRUE(backend.IsPlaying(1));
  backend.Release(1);
  EXPECT_FALSE(backend.IsPlaying(1));
}

TEST_F(OpenALBackendTest, FullPoolGivesWayToNewOneShotsButKeepsTheMainVoice) {
  Open();
  backend.Play(1, music, 1, true, VoiceKind::Main);
  // Three times as many one-shots as there are voices, their start times 1 ms apart and each half
  // a second long, so new ones must take the place of older ones.
  for (int i = 0; i < 3 * OpenALBackend::kVoiceCount; ++i) {
    backend.Update(i * 0.001);
    backend.Play(2, blip, 0.5f, false, VoiceKind::OneShot);
  }
  EXPECT_TRUE(backend.IsPlaying(1));
  // A main voice of another source must also find room while the pool is full.
  backend.Play(3, music, 1, false, VoiceKind::Main);
  EXPECT_TRUE(backend.IsPlaying(3));
}

// A clip readied ahead (when the level or the sound manager is made) is uploaded then: its first play in a
// frame of play costs no more allocations than playing it again (none of ours; OpenAL Soft's own, if any,
// come with every play).
TEST_F(OpenALBackendTest, APreparedClipPlaysTheFirstTimeAsCheaplyAsAgain) {
  if (!testing_support::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted under ASan";
  Open();
  // Plays another clip first, so that the backend's very first play is not what gets counted.
  backend.Play(1, music, 1, true, VoiceKind::Main);
  backend.Prepare(blip);
  // Preparing a clip twice must be harmless.
  backend.Prepare(blip);
  // Counts only what is allocated between the counter's creation and its reading. Sources 2 and 3
  // are both new to the backend, so the two plays differ in nothing but the clip having been
  // played before.
  auto play = [this](AudioSourceId source) {
    testing_support::AllocationCounter counter;
    backend.Play(source, blip, 1, false, VoiceKind::OneShot);
    return counter.Allocations();
  };
  const int first = play(2);
  const int again = play(3);
  EXPECT_EQ(first, again);
  EXPECT_TRUE(backend.IsPlaying(1));
}

// OpenAL's own source state tells what the pause did to each voice.
TEST_F(OpenALBackendTest, PauseHoldsTheSoundingVoicesAndLetsThemGoOnWhileNewOnesSound) {
  Open();
  backend.Play(1, music, 1, true, VoiceKind::Main);
  backend.SetPaused(true);
  backend.Play(2, blip, 1, false, VoiceKind::Main);
  // The made-up time is already past the half second both clips last, yet both must still count as
  // playing: the answer comes from OpenAL and not from this clock.
  backend.Update(1);
  EXPECT_TRUE(backend.IsPlaying(1)) << "a held voice keeps its place";
  EXPECT_TRUE(backend.IsPlaying(2)) << "a voice played during the pause sounds";
  backend.SetPaused(false);
  // Resuming when nothing is paused must leave the voices alone.
  backend.SetPaused(false);
  EXPECT_TRUE(backend.IsPlaying(1));
  backend.Stop(1);
  backend.Update(1.1);
  EXPECT_FALSE(backend.IsPlaying(1));
}

TEST(OpenALOutput, WhatPlaysIsMixedIntoTheOutput) {
  WaveOutputPath();
  {
    // A local backend instead of the fixture's, because it has to be destroyed before the file is
    // read.
    OpenALBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Open(nullptr, error)) << error;
    AudioClip tone = Tone("tone", 0.2);
    backend.Play(1, tone, 1, false, VoiceKind::OneShot);
    // The wave writer mixes in real time; closing the device finishes the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  std::string error;
  std::unique_ptr<AudioClip> heard = WavReader::ReadFile(WaveOutputPath(), error);
  ASSERT_TRUE(heard) << error;
  int peak = 0;
  for (int16_t sample : heard->Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  // The tone peaks at 12000; the low bound leaves room for the mixer to change its level and still
  // rules out silence.
  EXPECT_GT(peak, 2000);
}

}  // namespace
}  // namespace engine
