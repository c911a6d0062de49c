// A move-only callable that keeps small callables (a lambda capturing a pointer and a few values, a Delegate)
// inside itself, so starting a tween with one allocates nothing. A callable larger than the buffer, or one
// that may throw while moved, is kept in a block of the frame pool instead (and on the heap only beyond
// that pool's largest class): once the pool is warm, that allocates nothing either.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/routine/FramePool.h"

namespace engine {

template <class Signature, size_t Capacity = 64, size_t Align = alignof(std::max_align_t)>
class InlineFunction;

template <class R, class... Args, size_t Capacity, size_t Align>
class InlineFunction<R(Args...), Capacity, Align> {
 public:
  InlineFunction() = default;

  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> && std::is_invocable_r_v<R, F&, Args...>)
      InlineFunction(F&& function) {  // NOLINT: converting, like std::function
    using Stored = std::remove_cvref_t<F>;
    if constexpr (FitsInline<Stored>()) {
      ::new (static_cast<void*>(buffer_)) Stored(std::forward<F>(function));
      invoke_ = &InvokeInline<Stored>;
      ops_ = &kInlineOps<Stored>;
    } else {
      static_assert(alignof(Stored) <= alignof(std::max_align_t), "pooled blocks have the default alignment");
      void* block = FramePool::Allocate(sizeof(Stored));
      ::new (static_cast<void*>(buffer_)) Stored*(::new (block) Stored(std::forward<F>(function)));
      invoke_ = &InvokePooled<Stored>;
      ops_ = &kPooledOps<Stored>;
    }
  }

  InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  R operator()(Args... args) {
    if (!ops_) throw std::bad_function_call();
    return invoke_(buffer_, std::forward<Args>(args)...);
  }
  // The call for a holder that knows a callable is there: no empty check in a hot loop.
  R Invoke(Args... args) { return invoke_(buffer_, std::forward<Args>(args)...); }
  explicit operator bool() const { return ops_ != nullptr; }

  void Reset() {
    if (ops_) ops_->destroy(buffer_);
    ops_ = nullptr;
  }

 private:
  static_assert(Capacity >= sizeof(void*) && Align >= alignof(void*), "room for a pointer to a pooled block");

  // By value as declared: a small vector travels in registers.
  using Invoker = R (*)(void*, Args...);

  struct Ops {
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };

  template <class F>
  static constexpr bool FitsInline() {
    return sizeof(F) <= Capacity && alignof(F) <= Align && std::is_nothrow_move_constructible_v<F>;
  }

  template <class F>
  static R InvokeInline(void* b, Args... args) {
    return (*static_cast<F*>(b))(std::forward<Args>(args)...);
  }
  template <class F>
  static R InvokePooled(void* b, Args... args) {
    return (**static_cast<F**>(b))(std::forward<Args>(args)...);
  }

  template <class F>
  static constexpr Ops kInlineOps{[](void* to, void* from) {
                                    ::new (to) F(std::move(*static_cast<F*>(from)));
                                    static_cast<F*>(from)->~F();
                                  },
                                  [](void* b) { static_cast<F*>(b)->~F(); }};

  template <class F>
  static constexpr Ops kPooledOps{[](void* to, void* from) { ::new (to) F*(*static_cast<F**>(from)); },
                                  [](void* b) {
                                    F* f = *static_cast<F**>(b);
                                    f->~F();
                                    FramePool::Release(f, sizeof(F));
                                  }};

  void MoveFrom(InlineFunction& other) {
    if (!other.ops_) return;
    other.ops_->move(buffer_, other.buffer_);
    invoke_ = other.invoke_;
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  // The call first, so that a call reads one pointer beside the buffer; the table moves and destroys.
  Invoker invoke_ = nullptr;
  const Ops* ops_ = nullptr;
  alignas(Align) unsigned char buffer_[Capacity];
};

}  // namespace engine
