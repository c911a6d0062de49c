#include "engine/scene/ComponentRegistry.h"

// The components of this folder, by name, for the data files.
void RegisterBodyComponents() {}
