/*
 * Lays out text with a real font and checks it through relations and tolerances instead of exact
 * glyph sizes. Loading the font is done once: the suite shares one atlas, and each test puts its
 * own TextLayout on top. Min() and Max() reduce the quads to the bounds of the ink, which the
 * alignment tests compare with the box. The UTF-8 decoder is tested apart and needs no font.
 */
#include "gfx/TextLayout.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include "gfx/Utf8.h"

namespace gfx {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    atlas_ = new FontAtlas;
    std::string error;
    ASSERT_TRUE(atlas_->LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error)) << error;
  }
  static void TearDownTestSuite() {
    delete atlas_;
    atlas_ = nullptr;
  }

  // y grows downwards, so this is the top-left corner of the ink. An empty list gives 1e9.
  static glm::vec2 Min(const std::vector<GlyphQuad>& quads) {
    glm::vec2 low(1e9f);
    for (const GlyphQuad& q : quads) low = glm::min(low, q.min);
    return low;
  }
  static glm::vec2 Max(const std::vector<GlyphQuad>& quads) {
    glm::vec2 high(-1e9f);
    for (const GlyphQuad& q : quads) high = glm::max(high, q.max);
    return high;
  }

  // Static because the suite's set-up and tear-down run without a fixture object.
  static FontAtlas* atlas_;
};

FontAtlas* TextLayoutTest::atlas_ = nullptr;

TEST_F(TextLayoutTest, WidthGrowsWithSizeAndText) {
  const TextLayout layout(*atlas_);
  const float small = layout.Measure("Level 12", 20).x;
  EXPECT_GT(small, 0);
  EXPECT_NEAR(layout.Measure("Level 12", 40).x, small * 2, 0.01f);
  EXPECT_LT(layout.Measure("iii", 30).x, layout.Measure("WWW", 30).x);
  EXPECT_EQ(layout.Measure("", 30).x, 0);
  // A block's width is its widest line; each further line adds one line height.
  EXPECT_FLOAT_EQ(layout.Measure("WWW\ni", 30).x, layout.Measure("WWW", 30).x);
  EXPECT_NEAR(layout.Measure("a\nb\nc", 30).y - layout.Measure("a", 30).y, 2 * layout.LineHeight(30), 0.01f);
}

TEST_F(TextLayoutTest, AlignsInsideTheBox) {
  const TextLayout layout(*atlas_);
  // Left 100, top 50, width 300, height 200, so the right edge is 400 and the bottom 250. A text
  // 90 wide would start at 205 when centred and at 310 when aligned right.
  const TextBox box{100, 50, 300, 200};
  const float width = layout.Measure("+25", 40).x;
  struct Case {
    HAlign h;
    float left;  // where the text's advance box starts
  };
  for (const Case& c : {Case{HAlign::Left, 100}, Case{HAlign::Center, 100 + (300 - width) / 2},
                        Case{HAlign::Right, 400 - width}}) {
    std::vector<GlyphQuad> quads;
    layout.Layout("+25", 40, box, c.h, VAlign::Top, quads);
    ASSERT_EQ(quads.size(), 3u);
    // Ink starts a little right of the pen and ends a little left of the last advance.
    EXPECT_NEAR(Min(quads).x, c.left, 6) << static_cast<int>(c.h);
    EXPECT_NEAR(Max(quads).x, c.left + width, 6) << static_cast<int>(c.h);
  }
  struct Row {
    VAlign v;
    float middle;  // where the capitals' centre lands, give or take the font's own margins
  };
  // The middle row is 50 + 200 / 2 = 150. The tolerance of 8 is far below the 76 between rows, so
  // one alignment cannot pass for another.
  for (const Row& row :
       {Row{VAlign::Top, 50 + 24}, Row{VAlign::Middle, 150}, Row{VAlign::Bottom, 250 - 24}}) {
    std::vector<GlyphQuad> quads;
    layout.Layout("HH", 40, box, HAlign::Left, row.v, quads);
    EXPECT_NEAR((Min(quads).y + Max(quads).y) / 2, row.middle, 8) << static_cast<int>(row.v);
  }
}

TEST_F(TextLayoutTest, SpacesAndLineBreaksMakeNoQuads) {
  const TextLayout layout(*atlas_);
  std::vector<GlyphQuad> quads;
  // The default box has no size, yet the three letters still get their quads, in reading order.
  layout.Layout(" a b\n c ", 30, {}, HAlign::Left, VAlign::Top, quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_GT(quads[2].min.y, quads[1].max.y - 1) << "c is on the second line";
}

TEST(Utf8Test, DecodesAndSurvivesBrokenSequences) {
  struct Case {
    std::string text;
    std::u32string codes;
  };
  // Broken input gives U+FFFD and decoding carries on: the z after the stray FF survives, and the
  // cut-off pair E2 82 gives one replacement for each byte.
  const Case cases[] = {
      {"A+1", U"A+1"},        {"\xC3\xA9t\xC3\xA9", U"été"},       {"\xD0\x96", U"Ж"},
      {"\xE2\x82\xAC", U"€"}, {"\xF0\x9F\x98\x80", U"\U0001F600"}, {"a\xFFz", U"a\uFFFDz"},
      {"\xC3", U"\uFFFD"},    {"\xE2\x82", U"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // NextCodepoint moves i itself, so it must consume at least one byte even of a broken
    // sequence, or this loop would never end.
    for (std::size_t i = 0; i < c.text.size();) decoded.push_back(NextCodepoint(c.text, i));
    EXPECT_EQ(decoded, c.codes) << c.text;
  }
}

}  // namespace
}  // namespace gfx
