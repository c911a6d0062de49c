/*
 * Runs panel states by writing the group's alpha and the transform's scale. Play fixes the start
 * values and the run time, OnFrame adds up time and hands the eased fraction to Apply, and Finish
 * writes the end values. Apply blends from the stored start values, not the state's own, so fresh
 * and interrupting plays share one path.
 */
#include "engine/ui/PanelAnimator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

PanelAnimator::PanelAnimator() : states_{PanelAnimState::FadeIn(), PanelAnimState::FadeOut()} {}

void PanelAnimator::VisitFields(FieldVisitor& v) {
  v("states", states_);
  v("unscaledTime", unscaledTime_);
}

void PanelAnimator::OnCreate() {
  Group();
}

void PanelAnimator::OnFrame() {
  const PanelAnimState* state = Current();
  if (!playing_ || !state) return;
  const Clock& clock = gameObject().GetScene()->GetClock();
  elapsed_ += unscaledTime_ ? clock.unscaledDeltaTime : clock.deltaTime;
  if (elapsed_ >= runTime_) {
    Finish();
    return;
  }
  // Play finishes a state with no run time at once, so the divisor is above zero here.
  Apply(EaseAt(state->ease, elapsed_ / runTime_));
}

void PanelAnimator::OnDisable() {
  if (playing_) Finish();
}

void PanelAnimator::Play(std::string_view stateName) {
  int index = -1;
  for (size_t i = 0; i < states_.size() && index < 0; ++i)
    if (states_[i].name == stateName) index = static_cast<int>(i);
  if (index < 0) return;
  const PanelAnimState& state = states_[index];
  if (UIGroup* group = Group()) group->SetBlocksRaycasts(state.blocksRaycasts);
  if (playing_) {
    startAlpha_ = Alpha();
    startScale_ = transform().LocalScale().x;
    const float span = state.toAlpha - state.fromAlpha;
    // The share of the alpha span still to cover: from 0 to 1 over 0.25 s, met at alpha 0.6,
    // leaves 0.4 and runs 0.1 s. Equal alphas give no measure, so the full duration stays.
    runTime_ = state.duration * (span != 0 ? Clamp01((state.toAlpha - startAlpha_) / span) : 1);
  } else {
    startAlpha_ = state.fromAlpha;
    startScale_ = state.fromScale;
    runTime_ = state.duration;
  }
  current_ = index;
  elapsed_ = 0;
  playing_ = true;
  if (runTime_ <= 0 || !IsActiveAndEnabled())
    Finish();
  else
    Apply(0);
}

const std::string& PanelAnimator::CurrentState() const {
  static const std::string none;
  const PanelAnimState* state = Current();
  return state ? state->name : none;
}

const PanelAnimState* PanelAnimator::Current() const {
  // States() lets callers shrink the list after Play, so the index is checked on each use.
  return current_ >= 0 && current_ < static_cast<int>(states_.size()) ? &states_[current_] : nullptr;
}

UIGroup* PanelAnimator::Group() {
  if (!group_) group_ = GetComponent<UIGroup>();
  if (!group_) group_ = gameObject().AddComponent<UIGroup>();
  return group_.Get();
}

float PanelAnimator::Alpha() {
  UIGroup* group = Group();
  return group ? group->Alpha() : 1;
}

void PanelAnimator::Apply(float fraction) {
  const PanelAnimState* state = Current();
  if (!state) return;
  if (UIGroup* group = Group()) group->SetAlpha(Lerp(startAlpha_, state->toAlpha, fraction));
  const float scale = Lerp(startScale_, state->toScale, fraction);
  transform().SetLocalScale({scale, scale, transform().LocalScale().z});
}

void PanelAnimator::Finish() {
  playing_ = false;
  // Passes 1 directly, past the ease.
  Apply(1);
}

}  // namespace engine
