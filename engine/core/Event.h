// A multicast event without arguments. Raising it with no handler is fine; handlers may be added or removed
// while it is raised (added ones wait for the next raise, removed ones are skipped); handlers whose target is
// gone are dropped. A handler that throws ends the raise there and the error goes on to the caller.
#pragma once

#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Event {
 public:
  void Add(const Action& handler);
  // Removes the last handler equal to the given one; nothing happens if there is none.
  void Remove(const Action& handler);
  void Raise();
  void Clear();
  int Count() const;
  Event& operator+=(const Action& handler) {
    Add(handler);
    return *this;
  }
  Event& operator-=(const Action& handler) {
    Remove(handler);
    return *this;
  }

 private:
  struct Entry {
    Action action;
    bool removed = false;
  };
  void Compact();

  std::vector<Entry> handlers_;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
