/*
 * Tests distances against the gaps and lists the profile's fields.
 */
#include "engine/render/TrackShape.h"

namespace engine {

bool TrackProfile::InGap(float distance) const {
  for (const TrackGap& gap : gaps) {
    // Both ends are exclusive: a gap from 10 to 20 leaves 10 itself closed.
    if (distance > gap.from && distance < gap.to) return true;
  }
  return false;
}

void TrackShape::VisitFields(FieldVisitor& v) {
  v("halfWidth", profile_.halfWidth);
  v("thickness", profile_.thickness);
  v("spacing", profile_.spacing);
  v("gaps", profile_.gaps);
}

}  // namespace engine
