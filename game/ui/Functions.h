// The game's small static helpers.
#pragma once

#include <functional>
#include <map>

#include "game/ui/StateDefault.h"

class Functions {
 public:
  // Adds a state with the default condition and the given enter and leave handlers. Fails with
  // std::invalid_argument when stateId is already in the map (a duplicate key).
  static void AddState(std::map<int, StateDefault>& statesMap, int stateId, std::function<void()> OnStart,
                       std::function<void(int)> OnEnd);
};
