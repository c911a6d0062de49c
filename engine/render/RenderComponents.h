#pragma once

namespace engine {

// Registers the render components with the component registry, for data files.
void RegisterRenderComponents();

}  // namespace engine
