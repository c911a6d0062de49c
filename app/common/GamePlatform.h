// What a windowed platform (the desktop window, the browser page) does for the game host: its drawing
// surface, its input, drawing and presenting, pictures of the screen and lasting storage. The platform keeps
// its own pacing: it calls GameHost::Frame when a frame is due and GameHost::SetShown when it is hidden or
// shown.
//
//   per frame, from GameHost::Frame:  Screen, PollInput, (the game's frame), Draw, FlushStorage(false),
//                                     Capture (only when a screenshot is due) or Present
//   on hiding, from GameHost::SetShown(false):  FlushStorage(true)
//   on a hit, a loss or the win, from the game's haptics:  Vibrate
#pragma once

#include <string>

namespace engine {
class Scene;
class UISystem;
}  // namespace engine

// A size in the surface's own pixels (the framebuffer's, the canvas's device pixels).
struct ScreenSize {
  int width = 0;
  int height = 0;
};

class GamePlatform {
 public:
  virtual ~GamePlatform() = default;

  // The drawing surface now; pointer positions reach the UI in the same pixels.
  virtual ScreenSize Screen() const = 0;
  // Input may reach `ui` from Attach (the game is loaded) until Detach (before the game goes).
  virtual void Attach(engine::UISystem& ui) { (void)ui; }
  virtual void Detach() {}
  // Before each frame of `frameTime` seconds: the input that came since the last one.
  virtual void PollInput(float frameTime) { (void)frameTime; }
  // Draws the scene on the surface, after its frame ran.
  virtual void Draw(engine::Scene& scene, ScreenSize screen) = 0;
  // Shows what was drawn (swaps the window's buffers).
  virtual void Present() {}
  // Writes what was drawn, not yet presented, to `file` as a PNG; false with a reason.
  virtual bool Capture(const std::string& file, ScreenSize screen, std::string* error) {
    (void)file, (void)screen;
    *error = "this platform takes no screenshots";
    return false;
  }
  // The store may have written the save file (after every frame), or the game is being hidden (`hiding`) and
  // may be closed any moment: a platform whose files do not last by themselves writes them through.
  virtual void FlushStorage(bool hiding) { (void)hiding; }
  // A short vibration of the device, where it has one; by default there is none.
  virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};
