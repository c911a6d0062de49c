#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// Every sound of the game, named as its file (without ".wav"), made from one seed: the same seed gives the
// same samples.
std::vector<engine::AudioClip> MakeSounds(uint64_t seed);

}  // namespace soundgen
