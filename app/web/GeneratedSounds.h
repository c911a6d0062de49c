// The game's sounds made in the browser at the start, from the seed they were made from for the desktop's Ogg
// files, instead of downloading those: the synth's code is a small part of what the sounds weigh.
#pragma once

#include <string>

namespace generated_sounds {

// Writes every sound as <assetsFolder>/sounds/<name>.wav (which the game's clip loader reads when there is no
// .ogg); false, with the reason in `error`, when one cannot be written.
bool Write(const std::string& assetsFolder, std::string* error);

}  // namespace generated_sounds
