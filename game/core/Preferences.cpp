/*
 * Maps each switch to its store key and reads or writes it there, telling listeners about real
 * changes only. Without an application every switch reads as on and setting does nothing.
 */
#include "game/core/Preferences.h"

#include "engine/services/Application.h"

namespace {
const char* Key(Preferences::Switch which) {
  switch (which) {
    case Preferences::Switch::Music:
      return Preferences::PREFS_KEY_MUSIC;
    case Preferences::Switch::Effects:
      return Preferences::PREFS_KEY_EFFECTS;
    case Preferences::Switch::Vibration:
      return Preferences::PREFS_KEY_VIBRATION;
  }
  return Preferences::PREFS_KEY_MUSIC;
}
}  // namespace

engine::Event& Preferences::OnChanged() {
  static engine::Event event;
  return event;
}

bool Preferences::IsOn(Switch which) {
  engine::Application* app = engine::Application::Current();
  return !app || app->GetStore().Get(Key(which), 1) != 0;
}

void Preferences::Set(Switch which, bool on) {
  engine::Application* app = engine::Application::Current();
  if (!app || IsOn(which) == on) return;
  app->GetStore().Set(Key(which), on ? 1 : 0);
  // Written and saved before the event, so a handler that calls IsOn gets the new value.
  app->GetStore().Save();
  OnChanged().Raise();
}
