// Every object, component and asset has an id of slot index and generation. The table maps ids to live
// objects; a destroyed object's slot gets a new generation, so old ids (and the Refs holding them) read as
// none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/SlotPool.h"

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 means none
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  bool Alive() const { return static_cast<bool>(id_); }

  // Releases the id now: every Ref to this object reads as none from here on, though the memory may be freed
  // later, at a safe point.
  void ReleaseId();

  // Inline: every Ref read asks.
  static Object* Find(ObjectId id);
  // Whether the object that was given `id` is gone; never for none. Only for ids that objects were given:
  // unlike Find it checks no bounds, since every tween update asks.
  static bool IsGone(ObjectId id);

 private:
  ObjectId id_;
};

namespace detail {
using ObjectSlot = SlotPool<Object*>::Slot;
// Slot 0 stands for none: its generation is none's, and it is there before the table is made.
inline constexpr ObjectSlot kNoneSlot{nullptr, 0, false};
// A view of the id table, updated whenever the table grows.
struct ObjectSlots {
  const ObjectSlot* data = &kNoneSlot;
  uint32_t size = 1;
};
inline constinit ObjectSlots objectSlots{};
// How many ids have been released so far: while it stays, every object that was alive still is.
inline constinit uint64_t releasedIds = 0;
}  // namespace detail

inline Object* Object::Find(ObjectId id) {
  const detail::ObjectSlots& slots = detail::objectSlots;
  if (id.index == 0 || id.index >= slots.size) return nullptr;
  const detail::ObjectSlot& slot = slots.data[id.index];
  return slot.generation == id.generation ? slot.value : nullptr;
}

inline bool Object::IsGone(ObjectId id) {
  return detail::objectSlots.data[id.index].generation != id.generation;
}

}  // namespace engine
