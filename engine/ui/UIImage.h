// A filled rectangle with optionally rounded corners: panels, buttons, bars, and (fully transparent) touch
// areas, since an invisible image still takes the pointer.
#pragma once

#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage final : public UIGraphic {
  ENGINE_COMPONENT(UIImage)

 public:
  UIImage() : UIGraphic(true) {}
  void VisitFields(FieldVisitor& v) override;

  // In canvas units.
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }

 private:
  float cornerRadius_ = 0;
};

}  // namespace engine
