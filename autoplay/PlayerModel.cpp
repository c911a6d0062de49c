#include "autoplay/PlayerModel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kReached = 0.03f;     // steering units from its goal at which a move counts as done
constexpr float kLongestMove = 1.5f;  // seconds
}  // namespace

void PlayerModel::Begin(const PlayerProfile& profile, uint64_t seed, float frameTime) {
  profile_ = profile;
  state_ = seed;
  auto frames = [frameTime](float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / frameTime)));
  };
  const float spread = std::clamp(1 + Gaussian() * profile.reactionSpread, 0.5f, 1.5f);
  seen_.assign(static_cast<size_t>(frames(profile.reaction * spread)), 0.0f);
  reaction_ = static_cast<float>(seen_.size()) * frameTime;
  next_ = 0;
  settleFrames_ = frames(reaction_ * 0.5f);
  refractory_ = settleFrames_;
  longestMove_ = frames(kLongestMove);
  phase_ = Phase::Resting;
  phaseFrames_ = 0;
  aim_ = goal_ = 0;
}

float PlayerModel::Follow(float target, float steering) {
  const float seen = Seen(target);
  ++phaseFrames_;
  const bool mayReaim = phase_ == Phase::Resting || phaseFrames_ >= refractory_;
  if (mayReaim && std::abs(seen - aim_) > profile_.reaimGap) {
    Aim(seen, steering);
    return goal_;
  }
  const bool done = std::abs(steering - goal_) < kReached || phaseFrames_ > longestMove_;
  if (phase_ == Phase::Overshooting && done) {
    phase_ = Phase::Settling;
    phaseFrames_ = 0;
  } else if (phase_ == Phase::Settling && phaseFrames_ >= settleFrames_) {
    goal_ = aim_;
    phase_ = Phase::Resting;
  }
  return goal_;
}

// The target of a reaction time ago; the ring holds exactly that many frames.
float PlayerModel::Seen(float target) {
  const float seen = seen_[next_];
  seen_[next_] = target;
  next_ = (next_ + 1) % seen_.size();
  return seen;
}

void PlayerModel::Aim(float seen, float steering) {
  aim_ = std::clamp(seen + Gaussian() * profile_.aimError, -1.0f, 1.0f);
  goal_ = std::clamp(aim_ + profile_.overshoot * (aim_ - steering), -1.0f, 1.0f);
  phase_ = Phase::Overshooting;
  phaseFrames_ = 0;
}

// Four uniform numbers summed (Irwin-Hall), scaled to one standard deviation: no library call, so the
// same seed gives the same numbers everywhere.
float PlayerModel::Gaussian() {
  float sum = 0;
  for (int i = 0; i < 4; ++i) sum += static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
  return (sum - 2) * std::sqrt(3.0f);
}

// SplitMix64.
uint64_t PlayerModel::Next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
