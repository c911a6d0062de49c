#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

// Points OpenAL Soft at its wave-file writer before the first OpenAL call of the process, so tests never need
// a sound card and can read back what was mixed. OpenAL Soft reads its configuration once per process.
inline const std::string& WaveOutputPath() {
  static const std::string path = [] {
    // Tests run at once in separate processes: each process mixes into a file of its own.
    const std::string stem = testing::TempDir() + "openal_" + std::to_string(::getpid());
    const std::string wav = stem + ".wav";
    const std::string conf = stem + ".conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=22050\n"
                        << "[wave]\nfile=" << wav << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    return wav;
  }();
  return path;
}
