#include "engine/render/TrackShape.h"

namespace engine {

void TrackShape::VisitFields(FieldVisitor& v) {
  v("halfWidth", halfWidth_);
  v("thickness", thickness_);
  v("spacing", spacing_);
  v("gaps", gaps_);
}

bool TrackShape::InGap(float distance) const {
  for (const TrackGap& gap : gaps_) {
    if (distance > gap.from && distance < gap.to) return true;
  }
  return false;
}

}  // namespace engine
