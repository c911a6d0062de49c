#include "gfx/FrameData.h"

namespace gfx {

void FrameData::Clear() {
  meshes.clear();
  shadows.clear();
  particles.clear();
  worldText.clear();
  ui.clear();
}

}  // namespace gfx
