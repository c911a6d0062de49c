#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

// A cheerful chiptune loop of eight bars whose end runs straight into its beginning.
std::unique_ptr<engine::AudioClip> MusicLoop(Rng& rng);

// The same loop made a part a call (bass, arpeggio, lead, drums, then the loop joined), so that no call holds
// its caller for long: the finished clip from the last call, none before.
class MusicMaker {
 public:
  std::unique_ptr<engine::AudioClip> Step(Rng& rng);

 private:
  Buffer out_;
  int part_ = 0;
};

}  // namespace soundgen
