#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Writes a clip as a 16-bit PCM RIFF/WAVE file, or with its samples as predicted differences (DeltaPcm: a
// file that downloads smaller and that only WavReader plays), the forms WavReader reads back sample for
// sample.
class WavWriter {
 public:
  static std::vector<uint8_t> Encode(const AudioClip& clip, bool deltas = false);
  // False, with the reason in error, when the file cannot be written.
  static bool WriteFile(const std::string& path, const AudioClip& clip, std::string& error,
                        bool deltas = false);
};

}  // namespace engine
