#pragma once

#include "gfx/MeshData.h"

namespace gfx {

// The built-in shapes, sized like the usual editor primitives: a unit box and sphere, a capsule and a
// cylinder two units tall and one across (along Y), and a unit quad in the XY plane facing -Z.
MeshData BuildBox();
MeshData BuildSphere(int segments = 24, int rings = 16);
MeshData BuildCapsule(int segments = 24, int rings = 16);
MeshData BuildCylinder(int segments = 24);
MeshData BuildQuad();

}  // namespace gfx
