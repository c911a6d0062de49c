// What developer mode (a level chosen on the command line or in the address) adds to the game's screens:
// the frame-rate counter.
#pragma once

namespace engine {
class Scene;
}

// Switches on the screens' own FPSCounter, or puts one in the top-left corner of the main canvas; nothing
// without a canvas.
void ShowFrameRate(engine::Scene& scene);
