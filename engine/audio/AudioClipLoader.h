#pragma once

#include <filesystem>
#include <string_view>

#include "engine/services/Resources.h"

namespace engine {

// Brings sound clips into the resources by name: the clip "collect" is <assets>/sounds/collect.ogg (Ogg
// Vorbis, what the game ships), or collect.wav (plain PCM, for tests and tools) when there is no .ogg.
class AudioClipLoader {
 public:
  // Reads the clip and adds it to the resources. False when there is no such file (the name may be another
  // kind of asset, or it leaves the sounds folder: "../x") or when the file is damaged (then with one error
  // line naming the file and the fault).
  static bool Load(Resources& resources, const std::filesystem::path& assetsFolder, std::string_view name);
  // A resources loader that tries clips first and hands other names to `next`. It lists the sounds folder
  // once, at the first name asked: clips added to the folder later are not seen.
  static Resources::Loader Chain(std::filesystem::path assetsFolder, Resources::Loader next = {});
};

}  // namespace engine
