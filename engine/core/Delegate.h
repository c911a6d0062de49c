// A callback that compares equal for the same target and method, and holds its target weakly. Invoking it
// once the target is gone throws DeadTargetError: the caller sees the failure and no freed memory is touched.
// Member-function delegates allocate nothing; lambda delegates share one heap copy of the lambda.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class DeadTargetError : public std::runtime_error {
 public:
  DeadTargetError() : std::runtime_error("callback target was destroyed") {}
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  template <class T>
  static Delegate Bind(T* target, R (T::*method)(Args...)) {
    Delegate d;
    d.target_ = target->Id();
    d.bound_ = true;
    static_assert(sizeof(method) <= kStorage);
    std::memcpy(d.storage_, &method, sizeof(method));
    d.thunk_ = [](Object* object, const unsigned char* storage, Args... args) -> R {
      R (T::*m)(Args...);
      std::memcpy(&m, storage, sizeof(m));
      return (static_cast<T*>(object)->*m)(std::forward<Args>(args)...);
    };
    return d;
  }

  static Delegate Free(R (*function)(Args...)) {
    Delegate d;
    std::memcpy(d.storage_, &function, sizeof(function));
    d.thunk_ = [](Object*, const unsigned char* storage, Args... args) -> R {
      R (*f)(Args...);
      std::memcpy(&f, storage, sizeof(f));
      return f(std::forward<Args>(args)...);
    };
    return d;
  }

  // A lambda; with an owner it fails like a member delegate once the owner is destroyed.
  template <class F>
  static Delegate Lambda(F&& function, const Object* owner = nullptr) {
    Delegate d;
    d.lambda_ = std::make_shared<std::function<R(Args...)>>(std::forward<F>(function));
    if (owner) {
      d.target_ = owner->Id();
      d.bound_ = true;
    }
    return d;
  }

  R operator()(Args... args) const {
    Object* object = nullptr;
    if (bound_) {
      object = Object::Find(target_);
      if (!object) throw DeadTargetError();
    }
    if (lambda_) return (*lambda_)(std::forward<Args>(args)...);
    if (!thunk_) throw std::bad_function_call();
    return thunk_(object, storage_, std::forward<Args>(args)...);
  }

  explicit operator bool() const { return thunk_ != nullptr || lambda_ != nullptr; }
  bool TargetAlive() const { return !bound_ || Object::Find(target_) != nullptr; }
  ObjectId Target() const { return target_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.thunk_ == b.thunk_ && a.lambda_ == b.lambda_ &&
           std::memcmp(a.storage_, b.storage_, kStorage) == 0;
  }

 private:
  static constexpr size_t kStorage = 2 * sizeof(void*);
  using Thunk = R (*)(Object*, const unsigned char*, Args...);

  ObjectId target_;
  bool bound_ = false;
  Thunk thunk_ = nullptr;
  alignas(void*) unsigned char storage_[kStorage] = {};
  std::shared_ptr<std::function<R(Args...)>> lambda_;
};

using Action = Delegate<void()>;

}  // namespace engine
