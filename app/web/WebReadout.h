// What the page's read-only `window.headstart` object shows of the game, for tests and for a look from the
// browser's console: the game state, the texts on screen, the level text, the money, the player's sideways
// place on the track, whether a run is paused, the run's progress, the steering hint and the sound's volumes.
#pragma once

#include <string>

namespace engine {
class UISystem;
}

class WebReadout {
 public:
  // The state as UIManager numbers it; -1 before the game has one.
  static int State();
  static int Money();
  // 1 while a run waits behind the pause panel, 0 otherwise.
  static int Paused();
  // The player's offset from the middle of the track, in track units (right is positive); 0 without a player.
  static float PlayerX();
  // Where the steering asks the player to stand: PlayerX once the player has caught up, whatever the frame
  // rate.
  static float SteerX();
  // How far the run has come from the start to the finish line, 0 to 1.
  static float Progress();
  // Whether the steering hand shows on the play screen.
  static bool HintShown();
  // The volumes the music and the sound effects play at now (0 while switched off).
  static float MusicVolume();
  static float EffectsVolume();
  // The first text on screen that starts with "LEVEL", empty if none does.
  const std::string& LevelText(engine::UISystem& ui);
  // Every text on screen in drawing order, one a line: the middle of its rectangle in canvas pixels, x and y,
  // then the text.
  const std::string& Texts(engine::UISystem& ui);
  // Every button on screen that takes taps, in drawing order, one a line: the middle of its rectangle in
  // canvas pixels, x and y, then its object's name.
  const std::string& Buttons(engine::UISystem& ui);

 private:
  std::string text_;
};
