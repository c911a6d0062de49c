#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

// A decoded sound: interleaved signed 16-bit samples. 8-bit files are widened when read, so every backend
// sees one sample format. A clip never changes after it is made, which lets backends cache their upload of it
// by its id. Clips are assets, loaded by name from assets/sounds/<name>.ogg.
class AudioClip final : public Asset {
  ENGINE_ASSET(AudioClip)

 public:
  AudioClip() = default;
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

  const std::vector<int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // Samples per channel.
  int FrameCount() const;
  // Length in seconds.
  double Length() const;

 private:
  std::vector<int16_t> samples_;
  int sampleRate_ = 0;
  int channels_ = 1;
};

}  // namespace engine
