// The parent of everything spawned during play: the level root, so that a level build removes it.
#pragma once

#include "engine/scene/Transform.h"
#include "game/core/LevelSettings.h"

// The transform of the running level's LevelSettings; none (a scene root) when the level has none.
inline engine::Transform* LevelRoot() {
  LevelSettings* settings = LevelSettings::Default();
  return settings ? &settings->transform() : nullptr;
}
