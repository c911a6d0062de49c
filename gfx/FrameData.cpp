/*
 * Reserves the draw lists once and empties them between frames, leaving camera, sky, lighting and
 * screenSize untouched.
 */
#include "gfx/FrameData.h"

namespace gfx {

FrameData::FrameData() {
  meshes.reserve(2048);
  shadows.reserve(8);
  particles.reserve(2048);
  worldText.reserve(1024);
  ui.reserve(4096);
}

void FrameData::Clear() {
  meshes.clear();
  shadows.clear();
  particles.clear();
  worldText.clear();
  ui.clear();
}

}  // namespace gfx
