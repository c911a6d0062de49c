/*
 * Fills new state records with callbacks that allow every transition and do nothing.
 */
#include "game/ui/StateDefault.h"

namespace {
// Made once, on first use, and handed to every record.
const StateDefault::TransitionCondition& AlwaysTrue() {
  static const StateDefault::TransitionCondition condition = [](int) { return true; };
  return condition;
}
const std::function<void()>& Nothing() {
  static const std::function<void()> nothing = [] {};
  return nothing;
}
const std::function<void(int)>& NothingOnLeave() {
  static const std::function<void(int)> nothing = [](int) {};
  return nothing;
}
}  // namespace

// Calling an empty std::function throws, so all four members start out callable and need no check
// before use.
StateDefault::StateDefault()
    : Condition(AlwaysTrue()), Handle(Nothing()), OnStart(Nothing()), OnEnd(NothingOnLeave()) {}
