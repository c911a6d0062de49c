#include "app/web/GeneratedSounds.h"

#include <filesystem>

#include "engine/audio/WavWriter.h"
#include "tools/soundgen/SoundBank.h"

namespace generated_sounds {

bool Write(const std::string& assetsFolder, std::string* error) {
  const std::filesystem::path folder = std::filesystem::path(assetsFolder) / "sounds";
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  for (const auto& clip : soundgen::MakeSounds(soundgen::kShippedSeed))
    if (!engine::WavWriter::WriteFile((folder / (clip->Name() + ".wav")).string(), *clip, *error))
      return false;
  return true;
}

}  // namespace generated_sounds
