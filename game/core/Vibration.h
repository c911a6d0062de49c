// The short vibrations of the game's big moments, sent to the device's haptics while the player's vibration
// switch is on: a light tap for a hit, a long buzz for a loss, a firm pulse for the win.
#pragma once

class Vibration {
 public:
  static constexpr int kHitMilliseconds = 30;
  static constexpr int kLoseMilliseconds = 160;
  static constexpr int kWinMilliseconds = 80;

  static void Hit();
  static void Lose();
  static void Win();
};
