#pragma once

namespace engine {

// Registers the UI components with the component registry, for data files.
void RegisterUIComponents();

}  // namespace engine
