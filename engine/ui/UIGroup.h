// Settings for a whole branch of the UI: its alpha multiplies the alpha of everything below it (groups below
// groups multiply again); without blocksRaycasts the pointer passes through the branch to what lies beneath;
// without interactable its buttons take presses but never click.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class UIGroup final : public Component {
  ENGINE_COMPONENT(UIGroup)

 public:
  void VisitFields(FieldVisitor& v) override;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

 private:
  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

}  // namespace engine
