// The animation state machine of a panel: Play(name) runs the state of that name on the panel's group alpha
// and its scale, on the scaled frame clock (or, with `unscaledTime`, on real time: a panel shown while the
// game's time stands still). An unknown name changes nothing. A state that interrupts one
// still running picks up from the current alpha and takes only the part of its time still to cover, so a
// panel closed halfway through opening does not jump. A panel deactivated while a state runs is left where
// that state ends; a state played on an inactive panel ends at once. The animator adds a UIGroup to its
// object if there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PanelAnimState.h"
#include "engine/ui/UIGroup.h"

namespace engine {

class PanelAnimator final : public Component {
  ENGINE_COMPONENT(PanelAnimator)

 public:
  PanelAnimator();
  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  void Play(std::string_view stateName);
  bool IsPlaying() const { return playing_; }
  // The name of the state played last; empty before the first.
  const std::string& CurrentState() const;
  std::vector<PanelAnimState>& States() { return states_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

 private:
  const PanelAnimState* Current() const;
  UIGroup* Group();
  float Alpha();
  void Apply(float fraction);
  void Finish();

  std::vector<PanelAnimState> states_;
  bool unscaledTime_ = false;
  int current_ = -1;
  bool playing_ = false;
  float elapsed_ = 0;
  float runTime_ = 0;
  float startAlpha_ = 0;
  float startScale_ = 1;
  Ref<UIGroup> group_;
};

}  // namespace engine
