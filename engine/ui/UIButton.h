// A button: a press and a release on it (the topmost UI under the pointer both times, or a child of it
// without a button of its own) raises OnClick. While held it tints its target graphic with the pressed
// tint; while not interactable with the disabled tint, and it clicks no more. The target graphic is the
// image on the same object unless the data names another one.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIImage.h"

namespace engine {

class UIButton final : public Component {
  ENGINE_COMPONENT(UIButton)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Event& OnClick() { return onClick_; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool Pressed() const { return pressed_; }
  UIGraphic* TargetGraphic() const;
  void SetTargetGraphic(UIImage* image);
  Color PressedTint() const { return pressedTint_; }
  void SetPressedTint(Color tint);

  // Clicks as a finished tap would: raises OnClick if the button is interactable, enabled and active.
  void Click();

 private:
  friend class PointerRouter;
  void SetPressed(bool pressed);
  void RefreshTint();

  bool interactable_ = true;
  Color pressedTint_{0.8f, 0.8f, 0.8f, 1};
  Color disabledTint_{0.6f, 0.6f, 0.6f, 0.6f};
  Ref<UIImage> targetGraphic_;
  Event onClick_;
  bool pressed_ = false;
};

}  // namespace engine
