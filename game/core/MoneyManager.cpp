/*
 * Keeps the player's money as one stored number, with no copy in memory. Earning and spending both
 * go through Store, which limits the amount, saves it and then tells the listeners.
 */
#include "game/core/MoneyManager.h"

#include <cstdint>
#include <limits>

#include "engine/services/Application.h"

namespace {
const char* const prefsKey = "CurrentMoney";

engine::Store& Prefs() {
  return engine::Application::Current()->GetStore();
}

void Store(int64_t amount) {
  // The stored amount saturates: an overflow would be undefined and could wreck the player's money.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  // The sum arrives in 64 bits so that it can be compared before narrowing: 2147483600 plus 100 is
  // stored as 2147483647.
  Prefs().Set(prefsKey, static_cast<int32_t>(amount > kMax ? kMax : amount < kMin ? kMin : amount));
  Prefs().Save();
  // Raised last, so a listener that calls GetMoney reads the new amount.
  MoneyManager::OnMoneyChanged().Raise();
}
}  // namespace

engine::Event& MoneyManager::OnMoneyChanged() {
  static engine::Event event;
  return event;
}

int MoneyManager::GetMoney() {
  return Prefs().Get(prefsKey, 0);
}

void MoneyManager::EarnMoney(int money) {
  Store(static_cast<int64_t>(money) + GetMoney());
}

bool MoneyManager::SpendMoney(int cost) {
  // A cost equal to the balance is accepted and leaves 0, while a refused one changes nothing and
  // raises no event.
  if (GetMoney() < cost) return false;
  Store(static_cast<int64_t>(GetMoney()) - cost);
  return true;
}
