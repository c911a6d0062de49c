/*
 * Hands the text, its look and its alignment to a field visitor.
 */
#include "engine/ui/TextMesh3D.h"

namespace engine {

void TextMesh3D::VisitFields(FieldVisitor& v) {
  v("text", text_);
  v("color", color_);
  v("size", size_);
  v("hAlign", hAlign_);
  v("vAlign", vAlign_);
  v("bold", bold_);
}

}  // namespace engine
