#pragma once

namespace engine {

// Makes the render components and the material asset type known to data files by name.
void RegisterRenderComponents();

}  // namespace engine
