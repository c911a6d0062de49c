// A PNG file read into RGBA rows from the top down, for looking at screenshots.
#pragma once

#include <array>
#include <string>
#include <vector>

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;

  // False (and an empty image) when the file is missing or not a PNG.
  bool Read(const std::string& path);
  std::array<int, 3> At(int x, int y) const;
};
