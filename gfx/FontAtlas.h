#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gfx {

// Where one glyph sits in the atlas and how it sits on the pen, in pixels at the bake size (y down).
struct Glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float advance = 0;
};

// A single-channel glyph atlas baked once from a TrueType font: Latin, Latin-1 and Cyrillic.
// Pixels hold coverage; the renderer uploads them as a texture. Missing glyphs draw as '?'.
class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool LoadFile(const std::string& path, std::string* error);
  bool LoadMemory(std::vector<unsigned char> fontData, std::string* error);

  bool Loaded() const { return loaded_; }
  const Glyph& Find(char32_t code) const;
  // Extra advance between two glyphs at the bake size.
  float Kerning(char32_t left, char32_t right) const;

  float BakeSize() const { return bakeSize_; }
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineGap() const { return lineGap_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<unsigned char>& Pixels() const { return pixels_; }

 private:
  struct Font;
  bool Bake(float size);

  std::unique_ptr<Font> font_;
  std::vector<unsigned char> pixels_;
  std::vector<Glyph> glyphs_;
  Glyph blank_;
  int width_ = 0, height_ = 0;
  float bakeSize_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0, scale_ = 0;
  bool loaded_ = false;
};

}  // namespace gfx
