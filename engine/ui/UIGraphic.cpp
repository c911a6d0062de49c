/*
 * Multiplies colour and tint channel by channel, so a white tint changes nothing.
 */
#include "engine/ui/UIGraphic.h"

namespace engine {

void UIGraphic::VisitFields(FieldVisitor& v) {
  v("color", color_);
  v("raycastTarget", raycastTarget_);
}

Color UIGraphic::DrawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

}  // namespace engine
