/*
 * Passes the text's own fields to a visitor, after those of the base graphic.
 */
#include "engine/ui/UIText.h"

namespace engine {

void UIText::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  v("text", text_);
  v("fontSize", fontSize_);
  v("hAlign", hAlign_);
  v("vAlign", vAlign_);
  v("bold", bold_);
}

}  // namespace engine
