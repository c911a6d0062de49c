// A move-only callable that keeps small callables (a lambda capturing a pointer and a few values, a Delegate)
// inside itself, so starting a tween with one allocates nothing. A callable larger than the buffer, or one
// that may throw while moved, is kept on the heap instead.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t Capacity = 64>
class InlineFunction;

template <class R, class... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;

  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> && std::is_invocable_r_v<R, F&, Args...>)
      InlineFunction(F&& function) {  // NOLINT: converting, like std::function
    using Stored = std::remove_cvref_t<F>;
    if constexpr (FitsInline<Stored>()) {
      ::new (static_cast<void*>(buffer_)) Stored(std::forward<F>(function));
      ops_ = &kInlineOps<Stored>;
    } else {
      ::new (static_cast<void*>(buffer_)) Stored*(new Stored(std::forward<F>(function)));
      ops_ = &kHeapOps<Stored>;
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
    return ops_->invoke(buffer_, std::forward<Args>(args)...);
  }
  explicit operator bool() const { return ops_ != nullptr; }

  void Reset() {
    if (ops_) ops_->destroy(buffer_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(void*, Args&&...);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };

  template <class F>
  static constexpr bool FitsInline() {
    return sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<F>;
  }

  template <class F>
  static constexpr Ops kInlineOps{
      [](void* b, Args&&... args) -> R { return (*static_cast<F*>(b))(std::forward<Args>(args)...); },
      [](void* to, void* from) {
        ::new (to) F(std::move(*static_cast<F*>(from)));
        static_cast<F*>(from)->~F();
      },
      [](void* b) { static_cast<F*>(b)->~F(); }};

  template <class F>
  static constexpr Ops kHeapOps{
      [](void* b, Args&&... args) -> R { return (**static_cast<F**>(b))(std::forward<Args>(args)...); },
      [](void* to, void* from) { ::new (to) F*(*static_cast<F**>(from)); },
      [](void* b) { delete *static_cast<F**>(b); }};

  void MoveFrom(InlineFunction& other) {
    if (!other.ops_) return;
    other.ops_->move(buffer_, other.buffer_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char buffer_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
