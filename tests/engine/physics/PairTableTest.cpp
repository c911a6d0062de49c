#include "engine/physics/PairTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace engine {
namespace {

// Erasing shifts later entries of a probe run back; a map kept alongside catches any entry lost on the way.
TEST(PairTable, AgreesWithAMapThroughInsertsAndErases) {
  std::mt19937 random(3);
  std::uniform_int_distribution<std::uint32_t> slot(0, 300);
  PairTable table;
  std::map<std::uint64_t, int> reference;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t key = PairTable::Key(slot(random), slot(random));
    if (random() % 3 == 0) {
      table.Erase(key);
      reference.erase(key);
    } else {
      table.Insert(key, i);
      reference[key] = i;
    }
  }
  EXPECT_EQ(table.Size(), static_cast<int>(reference.size()));
  for (std::uint32_t a = 0; a <= 300; ++a) {
    for (std::uint32_t b = a; b <= 300; ++b) {
      const std::uint64_t key = PairTable::Key(a, b);
      const auto it = reference.find(key);
      ASSERT_EQ(table.Find(key), it == reference.end() ? PairTable::kMissing : it->second) << a << "," << b;
    }
  }
}

TEST(PairTable, KeyIgnoresOrder) {
  EXPECT_EQ(PairTable::Key(4, 9), PairTable::Key(9, 4));
}

}  // namespace
}  // namespace engine
