/*
 * Calls handlers in the order they were added and lets them change the list meanwhile. A removal
 * only marks its entry. Compact erases marked entries once raising_, which counts nested raises
 * too, is back to zero, so the positions a raise walks by never shift.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void Event::Add(const Action& handler) {
  handlers_.push_back({handler, false});
}

void Event::Remove(const Action& handler) {
  for (size_t i = handlers_.size(); i-- > 0;) {
    Entry& entry = handlers_[i];
    // Marked entries are passed over, so two removals during a raise take out two equal handlers.
    if (!entry.removed && entry.action == handler) {
      entry.removed = true;
      dirty_ = true;
      break;
    }
  }
  if (raising_ == 0) Compact();
}

void Event::Raise() {
  // Ends the raise also when a handler throws, so that removed handlers are still cleared afterwards.
  struct Raising {
    Event& event;
    explicit Raising(Event& e) : event(e) { ++event.raising_; }
    ~Raising() {
      if (--event.raising_ == 0) event.Compact();
    }
  } raising(*this);
  const size_t count = handlers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (handlers_[i].removed) continue;
    if (!handlers_[i].action.TargetAlive()) {
      handlers_[i].removed = true;
      dirty_ = true;
      continue;
    }
    // Called through a copy: a handler that adds another may make the vector move its entries
    // during the call.
    Action action = handlers_[i].action;
    action();
  }
}

void Event::Clear() {
  for (Entry& entry : handlers_) entry.removed = true;
  dirty_ = true;
  if (raising_ == 0) Compact();
}

int Event::Count() const {
  return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                        [](const Entry& e) { return !e.removed && e.action.TargetAlive(); }));
}

void Event::Compact() {
  if (!dirty_) return;
  std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
  dirty_ = false;
}

}  // namespace engine
