// The player's switches for music, sound effects and vibration: three integers in the persistent store (1 on,
// 0 off; on when missing or unreadable), kept with the progress and saved on every change.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/FieldVisitor.h"

class Preferences {
 public:
  enum class Switch : int32_t { Music = 0, Effects = 1, Vibration = 2 };

  static constexpr const char* PREFS_KEY_MUSIC = "MusicOn";
  static constexpr const char* PREFS_KEY_EFFECTS = "EffectsOn";
  static constexpr const char* PREFS_KEY_VIBRATION = "VibrationOn";

  static bool IsOn(Switch which);
  static void Set(Switch which, bool on);
  static void Toggle(Switch which) { Set(which, !IsOn(which)); }
  // Raised after every change; handlers run before the change returns.
  static engine::Event& OnChanged();
};

template <>
struct engine::EnumNames<Preferences::Switch> {
  static constexpr const char* const names[] = {"Music", "Effects", "Vibration"};
  static constexpr int count = 3;
};
