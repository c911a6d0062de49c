// Starting tweens. Each returns the tween's handle for its settings (Tween.h); without a scene to run in, an
// empty handle. A tween ends silently, without its completion callback, once its target (the transform, or
// the owner of a value tween) is destroyed; a value tween without an owner runs to its end.
//
// Value tweens reach anything with a value through a getter and a setter, so UI texts, 3D texts and
// materials need no tween code of their own:
//   TweenColor(text, [text] { return text->GetColor(); }, [text](Color c) { text->SetColor(c); }, white,
//   0.5f);
// The start value is read when the tween begins (after its delay); the `from` forms start from a given value.
#pragma once

#include <concepts>
#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine {

class Transform;

// World position.
Tween TweenPosition(Transform& target, Vec3 to, float duration);
// World Y only: X and Z stay whatever others make them meanwhile.
Tween TweenHeight(Transform& target, float toY, float duration);
// Local scale.
Tween TweenScale(Transform& target, Vec3 to, float duration);
// World rotation to these Euler angles, the shortest way round.
Tween TweenRotation(Transform& target, Vec3 toEulerAngles, float duration);
// A further turn of `degrees` about a local axis, relative to the local rotation at the start; it may pass
// 360 degrees (a full spin ends where it began).
Tween TweenLocalRotateAxis(Transform& target, Vec3 localAxis, float degrees, float duration);

namespace tween_detail {

inline Vec4 Pack(float v) {
  return Vec4(v, 0.0f, 0.0f, 0.0f);
}
inline Vec4 Pack(Vec3 v) {
  return Vec4(v, 0.0f);
}
inline Vec4 Pack(Vec4 v) {
  return v;
}
inline Vec4 Pack(Color c) {
  return Vec4(c.r, c.g, c.b, c.a);
}

template <class T>
T Unpack(Vec4 v) {
  if constexpr (std::is_same_v<T, float>)
    return v.x;
  else if constexpr (std::is_same_v<T, Vec3>)
    return Vec3(v);
  else if constexpr (std::is_same_v<T, Color>)
    return Color{v.x, v.y, v.z, v.w};
  else
    return v;
}

template <class T, class Set>
TweenSlot StartValue(TweenSystem* system, Tween& tween, const Object* owner, Set&& set, T to,
                     float duration) {
  if (!system) return {};
  tween = system->Start(TweenKind::Value, owner, Pack(to), duration);
  TweenSlot s = system->Find(tween);
  if constexpr (std::is_same_v<T, float>) {
    s.record->set = FloatSetter([set = std::forward<Set>(set)](float v) mutable { set(v); });
    s.record->single = true;
  } else {
    s.extras->set = ValueSetter([set = std::forward<Set>(set)](Vec4 v) mutable { set(Unpack<T>(v)); });
  }
  return s;
}

}  // namespace tween_detail

// A value from its current value (read through `get`) to `to`.
template <class T, class Get, class Set>
requires std::convertible_to<std::invoke_result_t<Get&>, T> && std::invocable<Set&, T> Tween
TweenValue(const Object* owner, Get get, Set set, T to, float duration) {
  Tween tween;
  if (TweenSlot s =
          tween_detail::StartValue<T>(TweenSystem::For(owner), tween, owner, std::move(set), to, duration)) {
    s.extras->get =
        ValueGetter([get = std::move(get)]() mutable { return tween_detail::Pack(static_cast<T>(get())); });
  }
  return tween;
}

// A value from `from` to `to`.
template <class T, class Set>
requires std::invocable<Set&, T> Tween TweenValue(const Object* owner, T from, T to, Set set,
                                                  float duration) {
  Tween tween;
  if (TweenSlot s =
          tween_detail::StartValue<T>(TweenSystem::For(owner), tween, owner, std::move(set), to, duration)) {
    s.ends->from = tween_detail::Pack(from);
    s.extras->hasFrom = true;
  }
  return tween;
}

template <class Get, class Set>
Tween TweenFloat(const Object* owner, Get get, Set set, float to, float duration) {
  return TweenValue<float>(owner, std::move(get), std::move(set), to, duration);
}
template <class Set>
requires std::invocable<Set&, float> Tween TweenFloat(const Object* owner, float from, float to, Set set,
                                                      float duration) {
  return TweenValue<float>(owner, from, to, std::move(set), duration);
}
template <class Get, class Set>
Tween TweenVec3(const Object* owner, Get get, Set set, Vec3 to, float duration) {
  return TweenValue<Vec3>(owner, std::move(get), std::move(set), to, duration);
}
template <class Get, class Set>
Tween TweenVec4(const Object* owner, Get get, Set set, Vec4 to, float duration) {
  return TweenValue<Vec4>(owner, std::move(get), std::move(set), to, duration);
}
template <class Get, class Set>
Tween TweenColor(const Object* owner, Get get, Set set, Color to, float duration) {
  return TweenValue<Color>(owner, std::move(get), std::move(set), to, duration);
}

// Ends every tween of `target` (a transform, or the owner of value tweens) without completion callbacks.
int KillTweensOf(const Object& target);

}  // namespace engine
