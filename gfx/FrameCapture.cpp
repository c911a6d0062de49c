/*
 * Copies the framebuffer into memory, turns the picture upright and hands it to stb for PNG
 * encoding. ReadFramePixels reports a size that is not positive only by returning an empty vector,
 * which CaptureFramePng turns into an error.
 */
#include "gfx/FrameCapture.h"

#include <algorithm>

#include <stb/stb_image_write.h>

#include "gfx/Gl.h"

namespace gfx {

std::vector<unsigned char> ReadFramePixels(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL counts rows from the bottom.
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom; ++top, --bottom) {
    // Swaps whole rows inwards from both ends. With height 5, rows 0 and 4 and then 1 and 3 change
    // places, and row 2 stays.
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
  }
  return pixels;
}

bool CaptureFramePng(const std::string& path, int width, int height, std::string* error) {
  const std::vector<unsigned char> pixels = ReadFramePixels(width, height);
  if (pixels.empty()) {
    if (error) *error = "empty frame";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace gfx
