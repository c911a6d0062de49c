#include "engine/scene/ComponentRegistry.h"
#include "game/audio/SoundManager.h"

// The components of this folder, by name, for the data files.
void RegisterAudioComponents() {
  engine::ComponentRegistry::Register<SoundManager>();
}
