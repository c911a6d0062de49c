/*
 * Each enabling restarts the sweep clock, records the current steering value and decides by level
 * number whether the hand shows. Each frame then compares the live value with that record, and
 * either hides the visual or moves the hand along a sine.
 */
#include "game/ui/DragHint.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRect.h"
#include "game/player/TouchManager.h"
#include "game/ui/ScreenText.h"

void DragHint::VisitFields(engine::FieldVisitor& v) {
  v("_visual", _visual);
  v("_hand", _hand);
  v("_lastLevel", _lastLevel);
  v("_sweep", _sweep);
  v("_period", _period);
}

bool DragHint::Showing() const {
  const engine::GameObject* visual = _visual.Get();
  return visual && visual->ActiveInHierarchy();
}

void DragHint::OnEnable() {
  _time = 0;
  _touch = gameObject().GetScene()->FindObjectOfType<TouchManager>();
  _steerAtStart = _touch ? _touch->deltaX : 0;
  if (engine::GameObject* visual = _visual.Get()) visual->SetActive(screen_text::LevelNumber() <= _lastLevel);
}

void DragHint::OnFrame() {
  if (!Showing()) return;
  // A drag that steers moves the steering area's place; a tap or a press without a move does not.
  if (const TouchManager* touch = _touch.Get(); touch && touch->deltaX != _steerAtStart) {
    Hide();
    return;
  }
  // Unscaled time keeps the hand moving whatever the time scale is.
  _time += engine::Time::UnscaledDeltaTime();
  if (engine::UIRect* hand = _hand.Get()) {
    // With the defaults, 0.4 seconds is a quarter of the 1.6 period, so the hand stands at +110;
    // at 1.2 seconds it is at -110.
    const float phase = 2 * std::numbers::pi_v<float> * _time / _period;
    hand->SetAnchoredPosition({_sweep * std::sin(phase), hand->AnchoredPosition().y});
  }
}

void DragHint::Hide() {
  if (engine::GameObject* visual = _visual.Get()) visual->SetActive(false);
}
