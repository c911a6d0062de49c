#include "engine/audio/AudioClipLoader.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioClipLoader::Load(Resources& resources, const std::filesystem::path& assetsFolder,
                           std::string_view name) {
  const std::filesystem::path file = assetsFolder / "sounds" / (std::string(name) + ".wav");
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return false;
  std::string error;
  std::unique_ptr<AudioClip> clip = WavReader::ReadFile(file.string(), error);
  if (!clip) {
    Log::Error("audio: " + error);
    return false;
  }
  resources.Add(std::move(clip));
  return true;
}

Resources::Loader AudioClipLoader::Chain(std::filesystem::path assetsFolder, Resources::Loader next) {
  return [folder = std::move(assetsFolder), next = std::move(next)](Resources& resources,
                                                                    std::string_view name) {
    if (Load(resources, folder, name)) return true;
    return next ? next(resources, name) : false;
  };
}

}  // namespace engine
