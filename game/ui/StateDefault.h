// One state of the game's state machine: the condition to enter it, and its enter and leave handlers.
// Records made without handlers share one set of default callbacks.
#pragma once

#include <functional>

class StateDefault {
 public:
  using TransitionCondition = std::function<bool(int from)>;

  StateDefault();

  TransitionCondition Condition;
  std::function<void()> Handle;
  std::function<void()> OnStart;
  std::function<void(int)> OnEnd;
};
