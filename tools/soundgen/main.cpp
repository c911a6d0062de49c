#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/audio/WavWriter.h"
#include "tools/soundgen/SoundBank.h"

// soundgen --seed N --out DIR: writes every sound of the game into DIR as <name>.wav, plain 16-bit PCM;
// tools/soundgen/make_sounds.sh encodes them as the Ogg Vorbis files the game ships.
int main(int argc, char** argv) {
  uint64_t seed = 1;
  std::string out = ".";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::cerr << "usage: soundgen [--seed N] [--out DIR]\n";
      return 2;
    }
  }
  std::error_code made;
  std::filesystem::create_directories(out, made);
  for (const auto& clip : soundgen::MakeSounds(seed)) {
    const std::string path = (std::filesystem::path(out) / (clip->Name() + ".wav")).string();
    std::string error;
    if (!engine::WavWriter::WriteFile(path, *clip, error)) {
      std::cerr << "soundgen: " << error << "\n";
      return 1;
    }
    std::cout << path << "  " << clip->Length() << " s\n";
  }
  return 0;
}
