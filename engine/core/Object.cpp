#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Table {
  SlotPool<Object*> slots{1};  // slot 0 is never used: index 0 means none

  void Publish() const { detail::objectSlots = {slots.Data(), slots.Size()}; }
};

// Never destroyed: objects that outlive the statics of other files still find their table.
Table& table() {
  static auto* t = new Table;
  return *t;
}

}  // namespace

Object::Object() {
  Table& t = table();
  bool grew = false;
  const uint32_t index = t.slots.Add(&grew);
  if (grew) t.Publish();
  t.slots[index] = this;
  id_ = {index, t.slots.Generation(index)};
}

Object::~Object() {
  ReleaseId();
}

void Object::ReleaseId() {
  if (!id_) return;
  Table& t = table();
  t.slots[id_.index] = nullptr;
  t.slots.Remove(id_.index);
  ++detail::releasedIds;
  id_ = {};
}

}  // namespace engine
