/*
 * Checks which asset names count as staying in their folder, with nested names accepted and names
 * that are empty, absolute or have dot steps refused.
 */
#include "engine/services/AssetName.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetNameTest, ANameStaysInItsFolderOrIsRefused) {
  struct Case {
    const char* name;
    bool stays;
  };
  const Case cases[] = {
      {"collect", true},
      {"voices/hello", true},
      {"a.b", true},
      {"..x", true},
      {"", false},
      {"..", false},
      {".", false},
      {"../outside", false},
      {"../../outside", false},
      {"a/../../b", false},
      {"a/./b", false},
      {"/etc/passwd", false},
      {"a//b", false},
      {"a/", false},
      {"a\\..\\b", false},
      {"c:x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::StaysInFolder(c.name), c.stays) << c.name;
  // The length is given because a plain C string would end at the zero byte and be tested as "a".
  EXPECT_FALSE(engine::StaysInFolder(std::string_view("a\0b", 3)));
}

}  // namespace
