/*
 * Stores the samples and derives the length from them: 88200 samples in 2 channels at 44100 a
 * second are 44100 frames, or 1 second.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels < 1 ? 1 : channels) {
  SetName(std::move(name));
}

int AudioClip::FrameCount() const {
  // The constructor raises a channel count below 1 to 1, so the divisor is never zero.
  return static_cast<int>(samples_.size()) / channels_;
}

double AudioClip::Length() const {
  return sampleRate_ > 0 ? static_cast<double>(FrameCount()) / sampleRate_ : 0.0;
}

}  // namespace engine
