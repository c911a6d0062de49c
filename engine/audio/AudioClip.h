#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved signed 16-bit samples. 8-bit files are widened when read, so every backend
// sees one sample format. A clip never changes after it is made, which lets backends cache their upload of it
// by its serial number.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

  const std::string& Name() const { return name_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // Samples per channel.
  int FrameCount() const;
  // Length in seconds.
  double Length() const;
  // Unique to each clip made (copies share it, as they share the content); 0 for an empty default clip.
  uint64_t Serial() const { return serial_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_ = 0;
  int channels_ = 1;
  uint64_t serial_ = 0;
};

}  // namespace engine
