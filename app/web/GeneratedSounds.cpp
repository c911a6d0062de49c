/*
 * Makes the sounds step by step, so the caller can spread the work, and writes each finished clip
 * to the sounds folder.
 */
#include "app/web/GeneratedSounds.h"

#include <filesystem>

#include "engine/audio/WavWriter.h"

GeneratedSounds::GeneratedSounds(std::string assetsFolder) : folder_(std::move(assetsFolder) + "/sounds") {
  // With an error code this does not throw; a folder that is missing shows when Step writes.
  std::error_code made;
  std::filesystem::create_directories(folder_, made);
}

// A step that finishes no clip counts as success.
bool GeneratedSounds::Step(std::string* error) {
  const std::unique_ptr<engine::AudioClip> clip = maker_.Step();
  return !clip || engine::WavWriter::WriteFile(folder_ + "/" + clip->Name() + ".wav", *clip, *error);
}
