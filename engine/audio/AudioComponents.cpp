/*
 * Registers AudioSource so that the component registry knows it.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
  ComponentRegistry::Register<AudioSource>();
}

}  // namespace engine
