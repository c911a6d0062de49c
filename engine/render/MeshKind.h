#pragma once

#include "engine/scene/FieldVisitor.h"

namespace engine {

// The shapes a renderer can show. Box, Sphere and Quad are one unit across; Capsule and Cylinder are two
// units tall along Y and one across; Quad lies in the XY plane facing -Z. Track is the ribbon built
// along the SplinePath of the same object (see TrackShape); Named is a mesh the renderer was given by name.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Quad, Track, Named };

template <>
struct EnumNames<MeshKind> {
  static constexpr const char* const values[] = {"Box",  "Sphere", "Capsule", "Cylinder",
                                                 "Quad", "Track",  "Named"};
  static constexpr const char* const* names = values;
  static constexpr int count = 7;
};

}  // namespace engine
