#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Table {
  std::vector<detail::ObjectSlot> slots{detail::kNoneSlot};  // slot 0 is never used: index 0 means none
  std::vector<uint32_t> free;

  void Publish() const { detail::objectSlots = {slots.data(), static_cast<uint32_t>(slots.size())}; }
};

// Never destroyed: objects that outlive the statics of other files still find their table.
Table& table() {
  static auto* t = new Table;
  return *t;
}

}  // namespace

Object::Object() {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
    t.Publish();
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
}

Object::~Object() {
  ReleaseId();
}

void Object::ReleaseId() {
  if (!id_) return;
  Table& t = table();
  detail::ObjectSlot& slot = t.slots[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  ++detail::releasedIds;
  t.free.push_back(id_.index);
  id_ = {};
}

}  // namespace engine
