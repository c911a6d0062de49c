/*
 * Turns an asset name into a decoded sound clip held by the resources. Load probes for an .ogg
 * file, then a .wav, decodes what it finds and reports failure by returning false. Chain wraps
 * Load in a closure behind a listing of the sounds folder, so a plain name that is not listed
 * passes to the next loader without a file system query of its own.
 */
#include "engine/audio/AudioClipLoader.h"

#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/services/AssetName.h"

namespace engine {

bool AudioClipLoader::Load(Resources& resources, const std::filesystem::path& assetsFolder,
                           std::string_view name) {
  if (!StaysInFolder(name)) return false;
  const std::filesystem::path base = assetsFolder / "sounds" / std::string(name);
  std::error_code ignored;
  std::filesystem::path file = base;
  // Appends to the text instead of replacing an extension, so a dot in the name survives: "step.1"
  // becomes "step.1.ogg".
  file += ".ogg";
  const bool ogg = std::filesystem::is_regular_file(file, ignored);
  if (!ogg) {
    file = base;
    file += ".wav";
    if (!std::filesystem::is_regular_file(file, ignored)) return false;
  }
  std::string error;
  std::unique_ptr<AudioClip> clip =
      ogg ? OggReader::ReadFile(file.string(), error) : WavReader::ReadFile(file.string(), error);
  if (!clip) {
    Log::Error("audio: " + error);
    return false;
  }
  resources.Add(std::move(clip));
  return true;
}

namespace {

bool IsClipFile(const std::filesystem::path& path) {
  return path.extension() == ".ogg" || path.extension() == ".wav";
}

// The clip names of a sounds folder, listed once on first use instead of asking the file system for every
// name the resources look up. A name that reaches into a subfolder is left to the file system.
class ClipNames {
 public:
  explicit ClipNames(std::filesystem::path sounds) : sounds_(std::move(sounds)) {}

  bool MayHave(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return true;
    if (!listed_) List();
    return names_.find(name) != names_.end();
  }

 private:
  void List() {
    // Set before the scan, so a folder that is missing or cannot be read is not tried again; names
    // the scan did not reach count as absent.
    listed_ = true;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(sounds_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      if (IsClipFile(it->path()) && it->is_regular_file(ec)) names_.insert(it->path().stem().string());
  }

  std::filesystem::path sounds_;
  bool listed_ = false;
  std::set<std::string, std::less<>> names_;
};

}  // namespace

Resources::Loader AudioClipLoader::Chain(std::filesystem::path assetsFolder, Resources::Loader next) {
  // Built before assetsFolder is moved from below; the shared pointer lets copies of the closure
  // use one listing.
  auto clips = std::make_shared<ClipNames>(assetsFolder / "sounds");
  return [folder = std::move(assetsFolder), clips, next = std::move(next)](Resources& resources,
                                                                           std::string_view name) {
    // A damaged clip also ends up at next, since Load returns false for it too.
    if (clips->MayHave(name) && Load(resources, folder, name)) return true;
    return next ? next(resources, name) : false;
  };
}

}  // namespace engine
