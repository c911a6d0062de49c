// Marks the level root: everything spawned during play is placed under this object's transform, so that it
// goes with the level.
#pragma once

#include "game/core/Singleton.h"

class LevelSettings : public Singleton<LevelSettings> {
  ENGINE_COMPONENT(LevelSettings)
};
