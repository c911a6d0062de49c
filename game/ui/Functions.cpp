/*
 * Builds a state from two handlers and files it under its key.
 */
#include "game/ui/Functions.h"

#include <stdexcept>
#include <string>

void Functions::AddState(std::map<int, StateDefault>& statesMap, int stateId, std::function<void()> OnStart,
                         std::function<void(int)> OnEnd) {
  StateDefault state;
  state.OnStart = std::move(OnStart);
  state.OnEnd = std::move(OnEnd);
  // emplace leaves an existing entry untouched, so the first registration survives the throw.
  if (!statesMap.emplace(stateId, std::move(state)).second)
    throw std::invalid_argument("a state with the key " + std::to_string(stateId) + " is already registered");
}
