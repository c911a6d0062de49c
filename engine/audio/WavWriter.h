#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Writes a clip as a 16-bit PCM RIFF/WAVE file, which WavReader reads back sample for sample (tools/soundgen
// writes the game's sounds so before they are encoded as Ogg Vorbis).
class WavWriter {
 public:
  static std::vector<uint8_t> Encode(const AudioClip& clip);
  // False, with the reason in error, when the file cannot be written.
  static bool WriteFile(const std::string& path, const AudioClip& clip, std::string& error);
};

}  // namespace engine
