// The game's sounds made in the browser at the start, from the seed they were made from for the desktop's Ogg
// files, instead of downloading those: the synth's code is a small part of what the sounds weigh.
#pragma once

#include <string>

#include "tools/soundgen/SoundBank.h"

class GeneratedSounds {
 public:
  explicit GeneratedSounds(std::string assetsFolder);

  // Makes the next sound, or part of the music, and writes each finished one as
  // <assetsFolder>/sounds/<name>.wav (which the game's clip loader reads when there is no .ogg); false, with
  // the reason in `error`, when one cannot be written.
  bool Step(std::string* error);
  bool Done() const { return maker_.Done(); }

 private:
  std::string folder_;
  soundgen::SoundMaker maker_{soundgen::kShippedSeed};
};
