#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// The seed of the sounds the game ships (make_sounds.sh passes it; the browser build makes them from it).
constexpr uint64_t kShippedSeed = 1;

// Every sound of the game, named as its file (without extension), made from one seed: the same seed gives the
// same samples.
std::vector<std::unique_ptr<engine::AudioClip>> MakeSounds(uint64_t seed);

}  // namespace soundgen
