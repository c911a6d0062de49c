// The ease curves behind EaseAt (Ease.h), inline.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

namespace engine {

namespace ease_detail {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kBack = 1.70158f;
inline constexpr float kBackInOut = kBack * 1.525f;

// The in-out form of a family, built from its in form: the first half speeds up, the second mirrors it.
template <class In>
inline float InOut(In in, float t) {
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

// The out form of a family is its in form turned half a turn about (0.5, 0.5).
template <class In>
inline float Out(In in, float t) {
  return 1.0f - in(1.0f - t);
}

inline float Power(float t, int n) {
  float v = 1.0f;
  for (int i = 0; i < n; ++i) v *= t;
  return v;
}

inline float InSine(float t) {
  return 1.0f - std::cos(t * kPi * 0.5f);
}
inline float InQuad(float t) {
  return t * t;
}
inline float InCubic(float t) {
  return Power(t, 3);
}
inline float InQuart(float t) {
  return Power(t, 4);
}
inline float InQuint(float t) {
  return Power(t, 5);
}
inline float InExpo(float t) {
  return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
inline float InCirc(float t) {
  return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
inline float InBack(float t) {
  return t * t * ((kBack + 1.0f) * t - kBack);
}
inline float InBackInOut(float t) {
  return t * t * ((kBackInOut + 1.0f) * t - kBackInOut);
}

inline float InElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}

// The in-out elastic has its own, longer period.
inline float InElasticInOut(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
}

inline float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

inline float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

}  // namespace ease_detail

// The eased fraction at `t`, which must lie in [0, 1].
// `Known`: the caller has checked that `ease` is one of the enumeration, so the switch needs no range check.
template <bool Known = false>
inline float EaseInRange(Ease ease, float t) {
  using namespace ease_detail;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(InQuart, t);
    case Ease::InOutQuart:
      return InOut(InQuart, t);
    case Ease::InQuint:
      return InQuint(t);
    case Ease::OutQuint:
      return Out(InQuint, t);
    case Ease::InOutQuint:
      return InOut(InQuint, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(InExpo, t);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(InCirc, t);
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBackInOut, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(InElasticInOut, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  if constexpr (Known) __builtin_unreachable();
  return t;
}

inline float EaseAt(Ease ease, float t) {
  return EaseInRange(ease, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
