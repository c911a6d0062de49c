#include "engine/core/SlotPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct Handle {
  std::uint32_t index;
  std::uint32_t generation;
};

Handle Add(SlotPool<int>& pool, int value) {
  const std::uint32_t index = pool.Add();
  pool[index] = value;
  return {index, pool.Generation(index)};
}

// A handle matches its value until the value is removed, and never again, even once its slot holds another.
TEST(SlotPool, AHandleOfARemovedValueNeverMatchesAgain) {
  SlotPool<int> pool;
  const Handle first = Add(pool, 1);
  EXPECT_NE(first.generation, 0u);
  EXPECT_TRUE(pool.Live(first.index, first.generation));
  pool.Remove(first.index);
  EXPECT_FALSE(pool.Live(first.index, first.generation));
  const Handle second = Add(pool, 2);
  EXPECT_EQ(second.index, first.index);
  EXPECT_FALSE(pool.Live(first.index, first.generation));
  EXPECT_TRUE(pool.Live(second.index, second.generation));
  EXPECT_EQ(pool[second.index], 2);
  EXPECT_FALSE(pool.Live(7, second.generation));
  EXPECT_FALSE(pool.Live(second.index, 0));
}

// A retired value's handles stop matching at once, but its slot is handed out again only once it is freed.
TEST(SlotPool, ARetiredSlotIsReusedOnlyOnceFreed) {
  SlotPool<int> pool;
  const Handle a = Add(pool, 1);
  pool.Retire(a.index);
  EXPECT_FALSE(pool.Live(a.index, a.generation));
  EXPECT_TRUE(pool.Used(a.index));
  const Handle b = Add(pool, 2);
  EXPECT_NE(b.index, a.index);
  pool.Free(a.index);
  EXPECT_FALSE(pool.Used(a.index));
  EXPECT_EQ(Add(pool, 3).index, a.index);
}

// Freed slots come back last freed first; `grew` says when a slot is new.
TEST(SlotPool, FreedSlotsComeBackLastFreedFirst) {
  SlotPool<int> pool;
  std::vector<std::uint32_t> slots;
  for (int i = 0; i < 4; ++i) {
    bool grew = false;
    slots.push_back(pool.Add(&grew));
    EXPECT_TRUE(grew);
  }
  pool.Remove(slots[1]);
  pool.Remove(slots[3]);
  bool grew = true;
  EXPECT_EQ(pool.Add(&grew), slots[3]);
  EXPECT_FALSE(grew);
  EXPECT_EQ(pool.Add(&grew), slots[1]);
  EXPECT_EQ(pool.Add(&grew), 4u);
  EXPECT_TRUE(grew);
  EXPECT_EQ(pool.Size(), 5u);
}

// A reserved slot stands for none: it is never handed out, and no handle to it matches.
TEST(SlotPool, ReservedSlotsAreNeverHandedOut) {
  SlotPool<int> pool(1);
  EXPECT_EQ(pool.Generation(0), 0u);
  EXPECT_FALSE(pool.Live(0, 0));
  const Handle a = Add(pool, 1);
  EXPECT_EQ(a.index, 1u);
  pool.Remove(a.index);
  EXPECT_EQ(Add(pool, 2).index, 1u);
  EXPECT_EQ(Add(pool, 3).index, 2u);
}

}  // namespace
}  // namespace engine
