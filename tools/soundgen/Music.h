#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/Rng.h"

namespace soundgen {

// A cheerful chiptune loop of eight bars whose end runs straight into its beginning.
std::unique_ptr<engine::AudioClip> MusicLoop(Rng& rng);

}  // namespace soundgen
