/*
 * Ties one stored preference to a button, a knob and a track image. OnCreate subscribes to the
 * button; a click toggles the preference, and ShowState then reads it back and redraws, so the
 * preference stays the only record of the state.
 */
#include "game/ui/SettingSwitch.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "game/ui/UIManager.h"

void SettingSwitch::VisitFields(engine::FieldVisitor& v) {
  v("_switch", _switch);
  v("_knob", _knob);
  v("_track", _track);
  v("_onColor", _onColor);
  v("_offColor", _offColor);
  v("_knobTravel", _knobTravel);
}

void SettingSwitch::OnCreate() {
  _button = GetComponent<engine::UIButton>();
  if (engine::UIButton* button = _button.Get()) button->OnClick() += Callback(&SettingSwitch::HandleOnClick);
}

void SettingSwitch::OnEnable() {
  // The preference may have changed while this object was disabled, so it is read again.
  ShowState();
}

void SettingSwitch::HandleOnClick() {
  Preferences::Toggle(_switch);
  ShowState();
  // After the toggle, so that switching the effects on is heard and switching them off is not.
  if (UIManager* ui = UIManager::Default()) ui->Click();
}

void SettingSwitch::ShowState() {
  const bool on = Preferences::IsOn(_switch);
  // A travel of 40 puts the knob at +20 or -20; its height is kept.
  if (engine::UIRect* knob = _knob.Get())
    knob->SetAnchoredPosition({on ? _knobTravel / 2 : -_knobTravel / 2, knob->AnchoredPosition().y});
  if (engine::UIImage* track = _track.Get()) track->SetColor(on ? _onColor : _offColor);
}
