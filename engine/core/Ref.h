// A weak reference to an object, component or asset. It never keeps its target alive and reads as none once
// the target has been destroyed.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* target) : id_(target ? target->Id() : ObjectId{}) {}

  Object* GetObject() const { return Object::Find(id_); }
  ObjectId Id() const { return id_; }
  void Reset(const Object* target = nullptr) { id_ = target ? target->Id() : ObjectId{}; }
  explicit operator bool() const { return GetObject() != nullptr; }

 private:
  ObjectId id_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* target) : RefBase(target) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : RefBase(other.Get()) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine
