/*
 * Checks how a font is loaded and baked into a glyph atlas, and how broken fonts are turned away.
 * Tests of good glyphs share one atlas, while the load tests make a new one for each input. The
 * byte helpers find fields inside the real font, so that each Damage entry can break one thing in
 * a fresh copy and name the error text it must cause. The last test flips random bits from a fixed
 * seed and accepts either outcome, as long as a refusal carries a message.
 */
#include "gfx/FontAtlas.h"

#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace gfx {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontAtlasTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the font is baked a single time. The tests must only read
  // the shared atlas, or their results would depend on their order.
  static void SetUpTestSuite() {
    atlas_ = new FontAtlas;
    std::string error;
    ASSERT_TRUE(atlas_->LoadFile(kFont, &error)) << error;
  }
  static void TearDownTestSuite() {
    delete atlas_;
    atlas_ = nullptr;
  }
  static FontAtlas* atlas_;
};

FontAtlas* FontAtlasTest::atlas_ = nullptr;

// A glyph's u and v are fractions of the atlas size, so 0.25 of a 512 pixel wide atlas is column
// 128. The right and bottom edges are excluded, which means a glyph of zero width or height has no
// ink.
bool HasInk(const FontAtlas& atlas, const Glyph& g) {
  const int x0 = static_cast<int>(g.u0 * atlas.Width()), x1 = static_cast<int>(g.u1 * atlas.Width());
  const int y0 = static_cast<int>(g.v0 * atlas.Height()), y1 = static_cast<int>(g.v1 * atlas.Height());
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)] > 128) return true;
    }
  }
  return false;
}

TEST_F(FontAtlasTest, BakesLatinDigitsAndCyrillicWithInk) {
  for (char32_t code : {U'A', U'g', U'0', U'+', U'é', U'Ж', U'я'}) {
    const Glyph& g = atlas_->Find(code);
    EXPECT_GT(g.advance, 0) << static_cast<int>(code);
    EXPECT_TRUE(HasInk(*atlas_, g)) << static_cast<int>(code);
  }
  EXPECT_GT(atlas_->Ascent(), 0);
  EXPECT_LT(atlas_->Descent(), 0);
}

TEST_F(FontAtlasTest, SpaceAdvancesWithoutInkAndUnknownCodesDrawAsQuestionMarks) {
  const Glyph& space = atlas_->Find(U' ');
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(space.x1 - space.x0, 0);
  // Comparing addresses shows that Find hands back the very entry of the question mark, not
  // another glyph that happens to look alike.
  EXPECT_EQ(&atlas_->Find(U'中'), &atlas_->Find(U'?'));
  EXPECT_EQ(&atlas_->Find(0xFFFD), &atlas_->Find(U'?'));
}

TEST(FontAtlasLoadTest, BadInputFailsWithAReason) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  // The text is padded to 12 bytes, the length of the header that stands before the table records,
  // so a check of that length alone would not refuse it.
  const Case cases[] = {{"empty", {}}, {"text", {'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.LoadMemory(c.bytes, &error)) << c.name;
    EXPECT_FALSE(atlas.Loaded());
    EXPECT_FALSE(error.empty()) << c.name;
    // Find must stay callable after a failed load and then give a glyph that takes no room.
    EXPECT_EQ(atlas.Find(U'A').advance, 0) << c.name;
  }
  FontAtlas atlas;
  std::string error;
  EXPECT_FALSE(atlas.LoadFile("/no/such/font.ttf", &error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

// A file that cannot be opened gives an empty vector instead of an error, so the caller has to
// look at the size.
std::vector<unsigned char> ShippedFont() {
  std::ifstream in(kFont, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Font numbers are stored high byte first: bytes 00 01 02 03 read as 0x00010203 on every host.
// Each byte is widened before the shift, since a byte of 0x80 or more moved up by 24 bits would
// not fit a signed int. The position is not checked against the size.
uint32_t Get32(const std::vector<unsigned char>& f, size_t at) {
  return uint32_t{f[at]} << 24 | uint32_t{f[at + 1]} << 16 | uint32_t{f[at + 2]} << 8 | f[at + 3];
}
uint16_t Get16(const std::vector<unsigned char>& f, size_t at) {
  return static_cast<uint16_t>(f[at] << 8 | f[at + 1]);
}
// Keeps only the low 16 bits of v, which lets Put32 pass the whole value for its second half:
// 0xfffffff0 is written as 0xffff and then 0xfff0.
void Put16(std::vector<unsigned char>& f, size_t at, uint32_t v) {
  f[at] = static_cast<unsigned char>(v >> 8), f[at + 1] = static_cast<unsigned char>(v);
}
void Put32(std::vector<unsigned char>& f, size_t at, uint32_t v) {
  Put16(f, at, v >> 16), Put16(f, at + 2, v);
}

// The directory record of a table.
size_t Record(const std::vector<unsigned char>& f, const char* tag) {
  // The table count is at byte 4 and the records of 16 bytes start at byte 12, so the third is at
  // 44. In a record the tag comes first, the table's offset at 8 and its length at 12.
  for (size_t i = 0; i < Get16(f, 4); ++i)
    if (std::memcmp(&f[12 + 16 * i], tag, 4) == 0) return 12 + 16 * i;
  ADD_FAILURE() << "no " << tag;
  return 0;
}
size_t TableAt(const std::vector<unsigned char>& f, const char* tag) {
  return Get32(f, Record(f, tag) + 8);
}

// Where a glyph starts in the file (the shipped font has long loca entries).
size_t GlyphAt(const std::vector<unsigned char>& f, int glyph) {
  // Each loca entry is a four byte offset into glyf, so glyph 36 has its entry 144 bytes into
  // loca. The entry after it marks where the glyph ends.
  return TableAt(f, "glyf") + Get32(f, TableAt(f, "loca") + 4 * static_cast<size_t>(glyph));
}
// Lets stb_truetype parse the copy, so it has to run while the font is still sound. The damages
// below call it inside the arguments of Put16 or Put32, which are evaluated before the write.
int GlyphOf(std::vector<unsigned char>& f, char32_t code) {
  stbtt_fontinfo info{};
  EXPECT_TRUE(stbtt_InitFont(&info, f.data(), 0));
  return stbtt_FindGlyphIndex(&info, static_cast<int>(code));
}

struct Damage {
  std::string name;
  std::function<void(std::vector<unsigned char>&)> apply;
  // Matched as a substring; an empty one would match every message.
  std::string why;  // a part of the error
};

std::vector<Damage> Damages() {
  using Font = std::vector<unsigned char>;
  // Most entries overwrite one field at a fixed place in its table. The directory cut keeps the
  // header and five records, 92 bytes, while the header still counts them all. Losing two bytes at
  // the end touches only the table stored last, here prep. Setting the descent at hhea + 6 equal
  // to the ascent at hhea + 4 leaves a line height of zero.
  std::vector<Damage> damages = {
      {"empty", [](Font& f) { f.clear(); }, "too short"},
      {"cut in the directory", [](Font& f) { f.resize(12 + 16 * 5); }, "directory lies outside"},
      {"cut in half", [](Font& f) { f.resize(f.size() / 2); }, "lies outside the file"},
      {"cut in the last table", [](Font& f) { f.resize(f.size() - 2); }, "prep table lies outside the file"},
      {"a huge table count", [](Font& f) { Put16(f, 4, 0xffff); }, "directory lies outside"},
      {"a collection", [](Font& f) { std::memcpy(f.data(), "ttcf", 4); }, "not a single TrueType font"},
      {"more glyphs than loca holds", [](Font& f) { Put16(f, TableAt(f, "maxp") + 4, 0xffff); },
       "loca table is too short"},
      {"an unknown loca format", [](Font& f) { Put16(f, TableAt(f, "head") + 50, 2); }, "glyph index format"},
      {"no horizontal metrics", [](Font& f) { Put16(f, TableAt(f, "hhea") + 34, 0); }, "no horizontal"},
      {"more metrics than hmtx holds", [](Font& f) { Put16(f, TableAt(f, "hhea") + 34, 0xffff); },
       "hmtx table is too short"},
      {"no line height", [](Font& f) { Put16(f, TableAt(f, "hhea") + 6, Get16(f, TableAt(f, "hhea") + 4)); },
       "line height"},
      {"more character maps than cmap holds", [](Font& f) { Put16(f, TableAt(f, "cmap") + 2, 0xffff); },
       "lists more maps"},
      {"character maps far away",
       [](Font& f) {
         // The map records follow a four byte header, 8 bytes each, with the offset in their
         // second half. All of them are moved, so it does not matter which map the loader picks.
         const size_t cmap = TableAt(f, "cmap");
         for (size_t i = 0; i < Get16(f, cmap + 2); ++i) Put32(f, cmap + 4 + 8 * i + 4, 0xffffff00);
       },
       "character map reaches outside"},
      {"a glyph past glyf",
       [](Font& f) { Put32(f, TableAt(f, "loca") + 4 * (GlyphOf(f, 'A') + 1), 0xfffffff0); },
       "lies outside the glyf table"},
      {"a glyph that is its own part",
       [](Font& f) { Put16(f, GlyphAt(f, GlyphOf(f, U'é')) + 12, static_cast<uint32_t>(GlyphOf(f, U'é'))); },
       "nest too deep"},
      {"contours out of order",
       [](Font& f) {
         // The end points of the contours start 10 bytes into a simple glyph. Copying the first
         // over the second makes two contours end at the same point, so the ends no longer rise.
         Put16(f, GlyphAt(f, GlyphOf(f, 'B')) + 12, Get16(f, GlyphAt(f, GlyphOf(f, 'B')) + 10));
       },
       "do not end in order"},
      {"a point outside its glyph's box",
       [](Font& f) { Put16(f, GlyphAt(f, GlyphOf(f, 'A')) + 6, Get16(f, GlyphAt(f, GlyphOf(f, 'A')) + 2)); },
       "point outside its box"},
      {"a GPOS lookup list far away", [](Font& f) { Put16(f, TableAt(f, "GPOS") + 8, 0xffff); },
       "GPOS table reaches outside"},
      {"kern pairs past kern (without GPOS)",
       [](Font& f) {
         // Changing the tag in the directory hides GPOS without moving any other table. The pair
         // count of kern is at 10, after 4 bytes of table header and 6 of subtable header.
         std::memcpy(&f[Record(f, "GPOS")], "GPOX", 4);
         Put16(f, TableAt(f, "kern") + 10, 0xffff);
       },
       "kern table's pairs"},
  };
  // Adds 18 entries, two for each of the nine tables. An offset of 0xffffff00 plus a length of
  // 0x100 or more wraps past zero in 32 bits, so a bounds check that adds them in that width would
  // let it through.
  for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf", "GPOS", "kern"}) {
    const std::string name = tag;
    damages.push_back({"a huge offset of " + name,
                       [tag](Font& f) { Put32(f, Record(f, tag) + 8, 0xffffff00); },
                       name + " table lies outside the file"});
    damages.push_back({"a huge length of " + name,
                       [tag](Font& f) { Put32(f, Record(f, tag) + 12, 0x7fffffff); },
                       name + " table lies outside the file"});
  }
  return damages;
}

// Each damaged copy is refused with its reason, leaving an atlas without text; run under the sanitizers.
TEST(FontAtlasLoadTest, DamagedCopiesOfTheShippedFontAreRefusedWithTheirReason) {
  const std::vector<unsigned char> shipped = ShippedFont();
  // The edits index into the copy without bounds checks, so an unread font has to stop the test
  // here.
  ASSERT_FALSE(shipped.empty());
  for (const Damage& damage : Damages()) {
    std::vector<unsigned char> font = shipped;
    damage.apply(font);
    FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.LoadMemory(font, &error)) << damage.name;
    EXPECT_NE(error.find(damage.why), std::string::npos) << damage.name << ": " << error;
    EXPECT_FALSE(atlas.Loaded()) << damage.name;
    EXPECT_EQ(atlas.Find(U'A').advance, 0) << damage.name;
    EXPECT_EQ(atlas.Kerning(U'A', U'V'), 0) << damage.name;
  }
}

TEST(FontAtlasLoadTest, ADamagedFontFileIsNamedInItsError) {
  std::vector<unsigned char> font = ShippedFont();
  Put32(font, Record(font, "glyf") + 8, 0xffffff00);
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "headstart-damaged-font.ttf";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // LoadFile opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
  FontAtlas atlas;
  std::string error;
  EXPECT_FALSE(atlas.LoadFile(path.string(), &error));
  // The whole message is compared, so rewording it in the loader means changing it here too.
  EXPECT_EQ(error, path.string() +
                       ": not a TrueType font that can be read safely: the glyf table lies outside the file");
  std::filesystem::remove(path);
}

// Random byte flips in the tables the atlas reads: each copy is either baked or refused, never a fault.
TEST(FontAtlasLoadTest, ByteFlipsInTheReadTablesAreBakedOrRefused) {
  const std::vector<unsigned char> shipped = ShippedFont();
  // The output of mt19937 for a seed is fixed by the C++ standard, so the same font gets the same
  // flips on each run.
  std::mt19937 random(16);
  const char* const tags[] = {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf", "GPOS"};
  int refused = 0;
  for (int copy = 0; copy < 24; ++copy) {
    std::vector<unsigned char> font = shipped;
    for (int flip = 0; flip < 6; ++flip) {
      const char* tag = tags[random() % std::size(tags)];
      // Looked up in the untouched font, because an earlier flip may have hit the directory of the
      // copy.
      const size_t record = Record(shipped, tag);
      // Every fourth copy is hit in its first 256 bytes, where the header and the first table
      // records are; the others are hit inside the drawn table.
      const size_t at = copy % 4 == 0 ? random() % 256
                                      : Get32(shipped, record + 8) + random() % Get32(shipped, record + 12);
      font[at] ^= static_cast<unsigned char>(1u << (random() % 8));
    }
    FontAtlas atlas;
    std::string error;
    if (!atlas.LoadMemory(font, &error)) {
      ++refused;
      EXPECT_FALSE(error.empty());
      continue;
    }
    // A flip can change a width and still leave a readable font, so no exact value is expected.
    EXPECT_GE(atlas.Find(U'A').advance, 0);
    (void)atlas.Kerning(U'A', U'V');
  }
  // Without a single refusal the flips would not have reached anything that the loader checks.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace gfx
