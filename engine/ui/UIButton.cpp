/*
 * Keeps a button's pressed and interactable state and shows it as a tint on one graphic. State
 * changes made through the setters end in RefreshTint, which works the tint out anew from the
 * current state.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

namespace engine {

void UIButton::VisitFields(FieldVisitor& v) {
  v("interactable", interactable_);
  v("pressedTint", pressedTint_);
  v("disabledTint", disabledTint_);
  v("targetGraphic", targetGraphic_);
}

UIGraphic* UIButton::TargetGraphic() const {
  if (UIGraphic* graphic = targetGraphic_.Get()) return graphic;
  return GetComponent<UIImage>();
}

void UIButton::OnEnable() {
  RefreshTint();
}

void UIButton::OnDisable() {
  SetPressed(false);
}

void UIButton::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  RefreshTint();
}

void UIButton::SetTargetGraphic(UIImage* image) {
  // RefreshTint reaches only the new graphic, so the old one must get its white tint back before
  // the switch.
  if (UIGraphic* old = TargetGraphic()) old->SetTint({1, 1, 1, 1});
  targetGraphic_ = image;
  RefreshTint();
}

void UIButton::SetPressedTint(Color tint) {
  pressedTint_ = tint;
  RefreshTint();
}

void UIButton::Click() {
  if (interactable_ && IsActiveAndEnabled()) onClick_.Raise();
}

void UIButton::SetPressed(bool pressed) {
  // A press on a button that is not interactable is dropped here.
  pressed_ = pressed && interactable_;
  RefreshTint();
}

void UIButton::RefreshTint() {
  UIGraphic* graphic = TargetGraphic();
  if (!graphic) return;
  if (!interactable_)
    graphic->SetTint(disabledTint_);
  else
    graphic->SetTint(pressed_ ? pressedTint_ : Color{1, 1, 1, 1});
}

}  // namespace engine
