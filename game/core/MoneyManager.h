// The player's money: one integer in the persistent store, saved to disk on every change.
#pragma once

#include "engine/core/Event.h"

class MoneyManager {
 public:
  static int GetMoney();
  static void EarnMoney(int money);
  static bool SpendMoney(int cost);
  // Raised after every change; handlers run before the change returns.
  static engine::Event& OnMoneyChanged();
};
