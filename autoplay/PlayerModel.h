// A person between the autoplay driver and the finger: it turns the driver's steering target into what a
// person's finger does with it. The target is seen a reaction time late; a move is aimed at where the
// target was then, lands off by a seeded aim error and goes past its aim by the overshoot before it settles
// back; the aim moves again once the seen target has left it by the re-aim gap. The reaction time itself
// differs a little from attempt to attempt. The finger drags no faster
// than the profile's top speed, and the driver plans only the profile's look-ahead. The random numbers are
// the model's own, seeded per attempt, so the game's random sequence is left as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "autoplay/PlayerProfile.h"

class PlayerModel {
 public:
  // A fresh attempt: nothing seen yet, the finger aimed at the middle.
  void Begin(const PlayerProfile& profile, uint64_t seed, float frameTime);
  // The steering value the finger makes for this frame, from the driver's `target` now and the `steering`
  // value where the touch area stands.
  float Follow(float target, float steering);
  const PlayerProfile& Profile() const { return profile_; }
  // This attempt's reaction time: people are not equally quick on every run.
  float Reaction() const { return reaction_; }

 private:
  enum class Phase { Resting, Overshooting, Settling };

  float Seen(float target);
  void Aim(float seen, float steering);
  float Gaussian();
  uint64_t Next();

  PlayerProfile profile_;
  float reaction_ = 0;
  std::vector<float> seen_;  // the targets of the last reaction time, oldest at next_
  size_t next_ = 0;
  int settleFrames_ = 1;  // frames a person takes to see a move went past its aim
  int refractory_ = 1;    // frames between two re-aims at the least
  int longestMove_ = 1;   // frames a move may take before it counts as done anyway
  Phase phase_ = Phase::Resting;
  int phaseFrames_ = 0;
  float aim_ = 0;
  float goal_ = 0;  // where the finger is heading: past the aim while overshooting
  uint64_t state_ = 0;
};
