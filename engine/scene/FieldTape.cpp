/*
 * Records lists on a tape and reads lists and references back by position, ignoring field names,
 * so both sides must visit fields in the same order.
 */
#include "engine/scene/FieldTape.h"

namespace engine {

void FieldTape::Writer::List(const char*, ListAccess& list) {
  tape_.values_.emplace_back(list.Size());
  for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
}

void FieldTape::Reader::List(const char*, ListAccess& list) {
  size_t size = 0;
  Take(size);
  list.Resize(size);
  for (size_t i = 0; i < size; ++i) list.VisitElement(i, *this);
}

// An id that remaps to no object leaves the reference null.
void FieldTape::Reader::Reference(const char*, RefBase& ref, const RefTarget& target) {
  ObjectId id;
  Take(id);
  Object* object = remap_(id);
  ref.Reset(object ? target.cast(object) : nullptr);
}

}  // namespace engine
