/*
 * Builds trees of boxes through the tree's own calls and compares what it reports with a plain
 * scan, a height limit and the return value of a move. Create hands back a proxy, which then names
 * that leaf in Move, Destroy, User and FatBox until it is destroyed.
 */
#include "engine/physics/DynamicTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

Aabb BoxAt(Vec3 centre, float half) {
  return {centre - Vec3(half), centre + Vec3(half)};
}

// Every query must find exactly the leaves a scan of all fattened boxes finds, however the tree was built.
TEST(DynamicTree, QueriesMatchAFullScanThroughMovesAndRemovals) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-50, 50), step(-1.5f, 1.5f);
  DynamicTree tree;
  std::vector<int> proxies;
  std::vector<Vec3> centres;
  for (int i = 0; i < 400; ++i) {
    centres.push_back({place(random), place(random), place(random)});
    proxies.push_back(tree.Create(BoxAt(centres.back(), 0.5f), i));
  }
  for (int round = 0; round < 20; ++round) {
    for (std::size_t i = 0; i < proxies.size(); ++i) {
      // A destroyed leaf keeps its place here as -1, so index i stays equal to the user value
      // given to Create and both result lists hold the same numbers.
      if (proxies[i] < 0) continue;
      const Vec3 move(step(random), step(random), step(random));
      centres[i] += move;
      tree.Move(proxies[i], BoxAt(centres[i], 0.5f), move);
    }
    if (round % 5 == 0) {
      // Rounds 0, 5, 10 and 15 start at remainders 0, 5, 3 and 1 by seven, so each pass removes
      // other leaves.
      for (std::size_t i = round; i < proxies.size(); i += 7) {
        if (proxies[i] >= 0) tree.Destroy(proxies[i]);
        proxies[i] = -1;
      }
    }
    const Aabb probe = BoxAt({place(random), place(random), place(random)}, 15);
    std::vector<int> found, expected;
    tree.Query(probe, [&](int proxy) {
      found.push_back(tree.User(proxy));
      return true;
    });
    for (std::size_t i = 0; i < proxies.size(); ++i) {
      // The fattened box decides, since a leaf whose own box misses the probe may still be
      // reported.
      if (proxies[i] >= 0 && tree.FatBox(proxies[i]).Overlaps(probe)) expected.push_back(static_cast<int>(i));
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << "round " << round;
  }
}

TEST(DynamicTree, StaysShallowWhenBoxesArriveInOrder) {
  DynamicTree tree;
  constexpr int kCount = 1024;
  for (int i = 0; i < kCount; ++i) tree.Create(BoxAt({i * 2.0f, 0, 0}, 0.5f), i);
  EXPECT_EQ(tree.ProxyCount(), kCount);
  // A balanced tree of 1024 leaves is 10 high; sorted insertion must not degrade into a list.
  EXPECT_LE(tree.Height(), 20);
}

TEST(DynamicTree, SmallMovesStayInTheFattenedBox) {
  DynamicTree tree;
  const int proxy = tree.Create(BoxAt({0, 0, 0}, 0.5f), 0);
  // The first move fits in the margin and returns false; the second leaves it and returns true,
  // with a new fattened box.
  EXPECT_FALSE(tree.Move(proxy, BoxAt({0.05f, 0, 0}, 0.5f), {0.05f, 0, 0}));
  EXPECT_TRUE(tree.Move(proxy, BoxAt({1, 0, 0}, 0.5f), {0.95f, 0, 0}));
  EXPECT_TRUE(tree.FatBox(proxy).Contains(BoxAt({1, 0, 0}, 0.5f)));
}

}  // namespace
}  // namespace engine
