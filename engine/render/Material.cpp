/*
 * Lists a material's fields for a visitor and sets both sky colours together, without checking
 * them.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::VisitFields(FieldVisitor& v) {
  v("color", color_);
  v("unlit", unlit_);
  v("emission", emission_);
  v("topColor", topColor_);
  v("bottomColor", bottomColor_);
}

void Material::SetSkyColors(Color top, Color bottom) {
  topColor_ = top;
  bottomColor_ = bottom;
}

}  // namespace engine
