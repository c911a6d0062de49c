/*
 * Checks that the font atlas bakes visible glyphs, falls back for characters it lacks and reports
 * failed loads. The glyph tests share one atlas, loaded once for the suite, while the load tests
 * make their own.
 */
#include "gfx/FontAtlas.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontAtlasTest : public ::testing::Test {
 protected:
  // Loads the font once for all tests of the fixture; they only read from the atlas, so sharing it
  // is harmless to their order.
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

// Turns the glyph's texture coordinates into a pixel rectangle and looks for one pixel above half
// coverage. With an atlas 512 wide, a u0 of 0.25 would start the search at column 128.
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
  // Compares addresses, not values: an unknown code must return the very glyph stored for the
  // question mark.
  EXPECT_EQ(&atlas_->Find(U'中'), &atlas_->Find(U'?'));
  EXPECT_EQ(&atlas_->Find(0xFFFD), &atlas_->Find(U'?'));
}

TEST(FontAtlasLoadTest, BadInputFailsWithAReason) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {{"empty", {}}, {"text", {'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.LoadMemory(c.bytes, &error)) << c.name;
    EXPECT_FALSE(atlas.Loaded());
    EXPECT_FALSE(error.empty()) << c.name;
    // An atlas that failed to load can still be asked for a glyph and gives one with no advance.
    EXPECT_EQ(atlas.Find(U'A').advance, 0) << c.name;
  }
  FontAtlas atlas;
  std::string error;
  EXPECT_FALSE(atlas.LoadFile("/no/such/font.ttf", &error));
  // The message must name the path, so that a missing font can be found from the log.
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace gfx
