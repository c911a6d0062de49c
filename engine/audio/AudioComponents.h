#pragma once

namespace engine {

// Registers the audio components with the component registry, for data files.
void RegisterAudioComponents();

}  // namespace engine
