#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF/WAVE files of uncompressed PCM: 8- or 16-bit, mono or stereo, any sample rate. A damaged or
// truncated file gives no clip (null) and an error that names the file and what is wrong with it.
class WavReader {
 public:
  // The clip is named after the file's name without folder and extension.
  static std::unique_ptr<AudioClip> ReadFile(const std::string& path, std::string& error);
  // `source` names the bytes in error messages.
  static std::unique_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, const std::string& name,
                                          const std::string& source, std::string& error);
};

}  // namespace engine
