/*
 * Every pulse passes one gate: with no current scene, or with the vibration switch off, it returns
 * before the device's haptics are touched.
 */
#include "game/core/Vibration.h"

#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "game/core/Preferences.h"

namespace {
void Pulse(int milliseconds) {
  if (!engine::Scene::Current() || !Preferences::IsOn(Preferences::Switch::Vibration)) return;
  engine::Haptics::Default().Vibrate(milliseconds);
}
}  // namespace

void Vibration::Hit() {
  Pulse(kHitMilliseconds);
}

void Vibration::Lose() {
  Pulse(kLoseMilliseconds);
}

void Vibration::Win() {
  Pulse(kWinMilliseconds);
}
