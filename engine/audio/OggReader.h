#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads Ogg Vorbis files (what the game ships its sounds as), mono or stereo, decoded whole into 16-bit
// samples by stb_vorbis. A damaged or truncated file gives no clip (null) and an error that names the file
// and what is wrong with it.
class OggReader {
 public:
  // The clip is named after the file's name without folder and extension.
  static std::unique_ptr<AudioClip> ReadFile(const std::string& path, std::string& error);
  // `source` names the bytes in error messages.
  static std::unique_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, const std::string& name,
                                          const std::string& source, std::string& error);
};

}  // namespace engine
