/*
 * Keeps a list of callbacks with their time and frame counters. The Add overloads append items;
 * once per frame OnFrame either fires an item that is due or adds the frame to its counters.
 * Default() returns the instance constructed last.
 */
#include "game/core/ProcessorDeferredOperation.h"

#include "engine/time/Time.h"

ProcessorDeferredOperation::ProcessorDeferredOperation() {
  _default = this;
}

ProcessorDeferredOperation::~ProcessorDeferredOperation() {
  // A newer instance may already hold the slot, so only the current holder clears it.
  if (_default == this) _default = nullptr;
}

void ProcessorDeferredOperation::Add(const engine::Action& action, bool triggerOnce, bool isUnscaledDelta,
                                     float triggerPeriod) {
  Item item;
  item.action = action;
  item.triggerOnce = triggerOnce;
  item.isUnscaledDelta = isUnscaledDelta;
  item.triggerPeriod = triggerPeriod;
  items.push_back(item);
}

void ProcessorDeferredOperation::Add(const engine::Action& action, bool triggerOnce) {
  // The int picks the frame overload. OnFrame tests before it counts, so the first pass counts 1
  // and the second fires.
  Add(action, triggerOnce, 1);
}

void ProcessorDeferredOperation::Add(const engine::Action& action, bool triggerOnce,
                                     int triggerPeriodFrames) {
  Item item;
  item.action = action;
  item.triggerOnce = triggerOnce;
  item.triggerPeriodFrames = triggerPeriodFrames;
  items.push_back(item);
}

void ProcessorDeferredOperation::Remove(const engine::Action& action) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    // Only the first match goes; an action added twice needs two calls.
    if (it->action == action) {
      items.erase(it);
      return;
    }
  }
}

void ProcessorDeferredOperation::RemoveAt(int index) {
  // An action may have emptied the list under it.
  if (index < static_cast<int>(items.size())) items.erase(items.begin() + index);
}

void ProcessorDeferredOperation::OnFrame() {
  if (items.empty()) return;  // most frames: no clock to read
  const float unscaled = engine::Time::UnscaledDeltaTime();
  const float scaled = engine::Time::DeltaTime();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    Item& item = items[i];
    // A limit left at 0 always passes. With a period of 0.5 and frames of 0.2, three passes count
    // up to 0.6, the fourth fires, and the excess is dropped.
    if (item.curPeriodBuffer >= item.triggerPeriod && item.curFramesBuffer >= item.triggerPeriodFrames) {
      item.curPeriodBuffer = 0;
      item.curFramesBuffer = 0;
      // Both values are copied because the action may add items, which can move the vector's
      // storage and leave `item` dangling.
      const bool once = item.triggerOnce;
      engine::Action action = item.action;
      try {
        action();
        // Stepping back makes the loop visit the item that slides into this slot.
        if (once) RemoveAt(i--);
      } catch (...) {
        // A failing action (a destroyed target, a thrown error) leaves the list and the pass goes on.
        RemoveAt(i--);
      }
    } else {
      item.curPeriodBuffer += item.isUnscaledDelta ? unscaled : scaled;
      item.curFramesBuffer += 1;
    }
  }
}
