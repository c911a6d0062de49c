#include "game/ui/MoneyWidget.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "game/core/MoneyManager.h"

namespace Crestmoor::Source {

void MoneyWidget::OnEnable() {
  text = GetComponent<engine::UIText>();
  Write(MoneyManager::GetMoney());
}

void MoneyWidget::OnBegin() {
  _subscription = Callback(&MoneyWidget::OnMoneyChanged);
  MoneyManager::OnMoneyChanged() += _subscription;
}

void MoneyWidget::OnDisable() {
  StopAllRoutines();
}

void MoneyWidget::OnDestroy() {
  // The money store outlives every widget.
  if (_subscription) MoneyManager::OnMoneyChanged() -= _subscription;
}

void MoneyWidget::OnMoneyChanged() {
  if (gameObject().ActiveInHierarchy()) {
    StopAllRoutines();
    StartRoutine(Counting());
  } else {
    Write(MoneyManager::GetMoney());
  }
}

engine::Routine MoneyWidget::Counting() {
  StartRoutine(Clamp());
  // A count cut short by this one: start from where it was heading.
  if (targetMoney != -1) Write(targetMoney);
  targetMoney = MoneyManager::GetMoney();
  const int64_t target = targetMoney;
  const int64_t start = Shown();
  const float step = engine::Time::FixedDeltaTime();
  // Each step covers about three physics steps' share of the distance: a third of a second for any size.
  // The product is a float and rounds half to even, as the counter has always stepped.
  const float exact = static_cast<float>(std::llabs(start - target) * 3) * step;
  const int64_t size = std::max<int64_t>(1, std::llrint(exact));
  const bool up = start < target;
  for (int64_t value = start; up ? value < target : value > target; value += up ? size : -size) {
    Write(value);
    co_await engine::WaitRealSeconds(step);
  }
}

engine::Routine MoneyWidget::Clamp() {
  co_await engine::WaitRealSeconds(1);
  targetMoney = -1;
  Write(MoneyManager::GetMoney());
  StopAllRoutines();
}

void MoneyWidget::Write(int64_t amount) {
  if (engine::UIText* t = text.Get()) t->SetText(std::to_string(amount));
}

int64_t MoneyWidget::Shown() const {
  const engine::UIText* t = text.Get();
  if (!t) return MoneyManager::GetMoney();
  const std::string& shown = t->Text();
  int64_t value = 0;
  auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  if (error != std::errc() || end != shown.data() + shown.size()) return MoneyManager::GetMoney();
  return value;
}

}  // namespace Crestmoor::Source
