#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// Every sound of the game, named as its file (without extension), made from one seed: the same seed gives the
// same samples.
std::vector<std::unique_ptr<engine::AudioClip>> MakeSounds(uint64_t seed);

}  // namespace soundgen
