/*
 * Holds a list of pending actions, each with a time wait, a frame wait or neither. OnFrame
 * advances the waits and hands due items to Fire, which resets them, runs the action and drops the
 * finished ones. Fire and Remove both adjust the cursor of the running pass, so the list can
 * change under it.
 */
#include "game/core/ProcessorDeferredOperation.h"

#include "engine/time/Time.h"

ProcessorDeferredOperation::ProcessorDeferredOperation() {
  _default = this;
}

ProcessorDeferredOperation::~ProcessorDeferredOperation() {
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
  // The int literal selects the frame overload: the first pass counts one frame and the next one
  // fires.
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

// Takes out the first equal item only; an action added twice needs two calls.
void ProcessorDeferredOperation::Remove(const engine::Action& action) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (!(items[i].action == action)) continue;
    items.erase(items.begin() + i);
    if (i < cursor_) {
      --cursor_;
    } else if (i == cursor_) {
      // Steps back so that the loop's increment lands on the item that moved into this place.
      --cursor_;
      cursorGone_ = true;
    }
    return;
  }
}

void ProcessorDeferredOperation::OnFrame() {
  if (items.empty()) return;  // most frames: no clock to read
  const float unscaled = engine::Time::UnscaledDeltaTime();
  const float scaled = engine::Time::DeltaTime();
  for (cursor_ = 0; cursor_ < static_cast<int>(items.size()); ++cursor_) {
    Item& item = items[cursor_];
    // Both waits must be over, and one left at 0 is met from the start. The size is read anew at
    // each turn, so items added by an action are reached in the same pass.
    if (item.curPeriodBuffer >= item.triggerPeriod && item.curFramesBuffer >= item.triggerPeriodFrames) {
      Fire();
    } else {
      item.curPeriodBuffer += item.isUnscaledDelta ? unscaled : scaled;
      item.curFramesBuffer += 1;
    }
  }
  // Outside a pass no index is at or below the cursor, so Remove leaves it alone.
  cursor_ = -1;
}

// Runs a due item; a one-shot, or one whose action fails (a destroyed target, a thrown error), leaves the
// list unless the action removed it already, and the pass goes on.
void ProcessorDeferredOperation::Fire() {
  Item& due = items[cursor_];
  due.curPeriodBuffer = 0;
  due.curFramesBuffer = 0;
  bool leaves = due.triggerOnce;
  const engine::Action action = due.action;  // the list may grow under `due`
  cursorGone_ = false;
  try {
    action();
  } catch (...) {
    leaves = true;
  }
  // If the action removed its own item, the cursor already stands on the one before, and erasing
  // here would drop a neighbour.
  if (leaves && !cursorGone_) items.erase(items.begin() + cursor_--);
}
