// Eases: the shape of a tween's progress. Each maps a fraction of the duration in [0, 1] to a fraction of the
// way in value; all start at 0 and end at 1, and back, elastic and bounce overshoot or dip on the way.
// The curves are the classic Penner equations (back overshoot 1.70158).
//
// Data files name an ease by its canonical spelling, the enumerator's name: "Linear", "InSine", "OutQuad",
// "InOutBack", ... EaseFromName also takes any other letter case ("outBack"); anything else is no ease.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/FieldVisitor.h"

namespace engine {

enum class Ease : int {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// What a tween uses when nobody chooses.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction at `t`; t is clamped to [0, 1] first. Inline (EaseCurves.h): a tween update evaluates
// one per running tween.
inline float EaseAt(Ease ease, float t);

// The canonical name, e.g. "OutBack"; "Linear" for a value outside the enumeration.
const char* EaseName(Ease ease);

// The ease of that name in any letter case; none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

namespace detail {
extern const char* const kEaseNames[kEaseCount];
}

template <>
struct EnumNames<Ease> {
  static constexpr const char* const* names = detail::kEaseNames;
  static constexpr int count = kEaseCount;
};

}  // namespace engine

#include "engine/tween/EaseCurves.h"  // IWYU pragma: export
