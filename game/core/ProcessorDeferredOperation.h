// Runs callbacks later: once or repeatedly, after scaled or real seconds, after a number of frames, or both.
// Every frame it walks its pending items in order and fires those that are due. An action may add or remove
// items during the walk: the walk follows the item it stands on, so none is skipped or fired twice.
#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

class ProcessorDeferredOperation : public engine::Component {
  ENGINE_COMPONENT(ProcessorDeferredOperation)

 public:
  struct Item {
    engine::Action action;
    bool triggerOnce = false;
    bool isUnscaledDelta = false;
    float triggerPeriod = 0;
    int32_t triggerPeriodFrames = 0;
    float curPeriodBuffer = 0;
    int32_t curFramesBuffer = 0;
  };

  ProcessorDeferredOperation();
  ~ProcessorDeferredOperation() override;
  static ProcessorDeferredOperation* Default() { return _default; }

  void Add(const engine::Action& action, bool triggerOnce, bool isUnscaledDelta, float triggerPeriod);
  void Add(const engine::Action& action, bool triggerOnce);
  void Add(const engine::Action& action, bool triggerOnce, int triggerPeriodFrames);
  void Remove(const engine::Action& action);
  const std::vector<Item>& Items() const { return items; }

  void OnFrame() override;

 private:
  void Fire();

  static inline ProcessorDeferredOperation* _default = nullptr;
  std::vector<Item> items;
  // During a pass, the index of the item it stands on; a removal before it moves it back, a removal of it
  // marks it gone.
  int cursor_ = -1;
  bool cursorGone_ = false;
};
