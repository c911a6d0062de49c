/*
 * Visits the corner radius after the fields shared through UIGraphic.
 */
#include "engine/ui/UIImage.h"

namespace engine {

void UIImage::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  v("cornerRadius", cornerRadius_);
}

}  // namespace engine
