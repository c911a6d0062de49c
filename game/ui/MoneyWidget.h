// Shows the stored money on the UI text of its object. When the amount changes while the widget is shown, the
// number counts towards the new amount in physics-step-sized real-time steps, and one second after the change
// the exact amount is written, however far the count got.
#pragma once

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class UIText;
}

namespace Crestmoor::Source {

class MoneyWidget : public engine::Component {
  ENGINE_COMPONENT(MoneyWidget)

 public:
  void OnEnable() override;
  void OnBegin() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMoneyChanged();
  engine::Routine Counting();
  engine::Routine Clamp();
  void Write(int64_t amount);
  // The number shown now; the stored money if the text holds no number.
  int64_t Shown() const;

  engine::Ref<engine::UIText> text;
  int32_t targetMoney = -1;
  engine::Action _subscription;
};

}  // namespace Crestmoor::Source
