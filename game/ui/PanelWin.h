// The win screen: shows the level won and its reward, credits the reward a tenth of a second after it opens
// (or at once when its button goes on to the next level before that), once per showing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Finish;
class Panel;
namespace engine {
class UIButton;
class UIText;
}  // namespace engine

class PanelWin : public engine::Component {
  ENGINE_COMPONENT(PanelWin)

 public:
  ::Panel* Panel() const { return _panel.Get(); }

  void HandleOnNextClick();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowTexts();
  int Reward();
  void CreditOnce();
  engine::Routine CreditReward();

  engine::Ref<::Panel> _panel;
  engine::Ref<engine::UIText> _levelText;
  engine::Ref<engine::UIText> _rewardText;
  engine::Ref<engine::UIButton> _nextButton;
  engine::Ref<Finish> _wonFinish;  // the finish of the level won, while that level stands
  int _reward = 0;                 // the reward as last read from it
  bool _rewardDue = false;         // not yet credited for this showing
};
