/*
 * Decodes PNG files with stb_image, whose implementation is compiled here under silenced warnings,
 * and looks up single pixels.
 */
#include "PngImage.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

bool PngImage::Read(const std::string& path) {
  int channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds, so the size and index sums
  // can count on four bytes per pixel.
  unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) {
    width = height = 0;
    pixels.clear();
    return false;
  }
  pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

std::array<int, 3> PngImage::At(int x, int y) const {
  // At width 540, pixel (2, 1) starts at byte (540 + 2) * 4 = 2168. There is no range check, so x
  // and y must lie inside the image.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2]};
}
