// What developer mode adds to the game's screens: the frame-rate counter in the top-left corner.
#pragma once

namespace engine {
class Scene;
}

// Puts an FPSCounter in the top-left corner of the game's main canvas; nothing without a canvas.
void ShowFrameRate(engine::Scene& scene);
