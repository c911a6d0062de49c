#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Rng.h"

namespace soundgen {

// The seed of the sounds the game ships (make_sounds.sh passes it; the browser build makes them from it).
constexpr uint64_t kShippedSeed = 1;

// Every sound of the game, named as its file (without extension), made from one seed: the same seed gives the
// same samples.
std::vector<std::unique_ptr<engine::AudioClip>> MakeSounds(uint64_t seed);

// The same sounds a short step a call: a sound, or a part of the music (then none), until Done().
class SoundMaker {
 public:
  explicit SoundMaker(uint64_t seed) : rng_(seed) {}
  std::unique_ptr<engine::AudioClip> Step();
  bool Done() const { return next_ > kMusic; }

 private:
  static constexpr int kMusic = 11;
  Rng rng_;
  int next_ = 0;
  MusicMaker music_;
};

}  // namespace soundgen
