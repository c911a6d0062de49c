#pragma once

#include <string>
#include <vector>

namespace gfx {

// Reads the current framebuffer as RGBA rows from the top of the picture down.
std::vector<unsigned char> ReadFramePixels(int width, int height);

// Writes the current framebuffer to a PNG file; false with a reason when the file cannot be written.
bool CaptureFramePng(const std::string& path, int width, int height, std::string* error);

}  // namespace gfx
