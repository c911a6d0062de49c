#include "engine/audio/AudioClip.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate),
      channels_(channels < 1 ? 1 : channels),
      serial_(nextSerial++) {}

int AudioClip::FrameCount() const {
  return static_cast<int>(samples_.size()) / channels_;
}

double AudioClip::Length() const {
  return sampleRate_ > 0 ? static_cast<double>(FrameCount()) / sampleRate_ : 0.0;
}

}  // namespace engine
