/*
 * Checks that earning and spending money updates the balance, saves it at once and raises the
 * change event. The fixture attaches a counting component to the static event for the length of
 * one test. OnDisk reads the balance through a new Store, so it sees what was written and not what
 * is held in memory.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/MoneyManager.h"
#include "support/TestApp.h"

namespace {

struct Counter : engine::Component {
  ENGINE_COMPONENT(Counter)
  int events = 0;
  void Changed() { ++events; }
};

struct MoneyTest : testing::Test {
  testing_support::TestApp app{"money"};
  Counter* counter = app.scene().CreateObject("counter")->AddComponent<Counter>();
  // Kept as a member so that the destructor can remove the very action the constructor added. The
  // event is static and would otherwise keep a handler for a destroyed counter.
  engine::Action handler = counter->Callback(&Counter::Changed);
  MoneyTest() { MoneyManager::OnMoneyChanged() += handler; }
  ~MoneyTest() override { MoneyManager::OnMoneyChanged() -= handler; }
  int OnDisk() { return engine::Store(app.folder).Get("CurrentMoney"); }
};

TEST_F(MoneyTest, EarningSavesAtOnceAndRaisesTheEvent) {
  EXPECT_EQ(MoneyManager::GetMoney(), 0);
  MoneyManager::EarnMoney(5);
  MoneyManager::EarnMoney(5);
  EXPECT_EQ(MoneyManager::GetMoney(), 10);
  EXPECT_EQ(OnDisk(), 10);
  EXPECT_EQ(counter->events, 2);
  // Earning nothing still raises the event, though the balance stays at 10.
  MoneyManager::EarnMoney(0);
  EXPECT_EQ(counter->events, 3);
  EXPECT_EQ(MoneyManager::GetMoney(), 10);
}

TEST_F(MoneyTest, SpendingTheBalanceWorksOneMoreIsRefused) {
  MoneyManager::EarnMoney(7);
  EXPECT_FALSE(MoneyManager::SpendMoney(8));
  // Still the one event from earning: a refused purchase raises none.
  EXPECT_EQ(counter->events, 1);
  EXPECT_TRUE(MoneyManager::SpendMoney(7));
  EXPECT_EQ(MoneyManager::GetMoney(), 0);
  EXPECT_EQ(OnDisk(), 0);
  EXPECT_EQ(counter->events, 2);
}

TEST_F(MoneyTest, EarningSaturatesInsteadOfOverflowing) {
  MoneyManager::EarnMoney(std::numeric_limits<int32_t>::max() - 1);
  // The sum would pass the 32-bit maximum by 9, so the balance stops at that maximum instead of
  // turning negative.
  MoneyManager::EarnMoney(10);
  EXPECT_EQ(MoneyManager::GetMoney(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(OnDisk(), std::numeric_limits<int32_t>::max());
}

TEST_F(MoneyTest, MoneySurvivesARestart) {
  MoneyManager::EarnMoney(12);
  engine::Store again(app.folder);
  EXPECT_EQ(again.Get("CurrentMoney"), 12);
}

}  // namespace
