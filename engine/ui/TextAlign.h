// Where a text sits inside its box, for screen texts and 3D texts alike.
#pragma once

#include "engine/scene/FieldVisitor.h"

namespace engine {

enum class HorizontalAlign : int32_t { Left, Center, Right };
enum class VerticalAlign : int32_t { Top, Middle, Bottom };

inline constexpr const char* kHorizontalAlignNames[] = {"Left", "Center", "Right"};
inline constexpr const char* kVerticalAlignNames[] = {"Top", "Middle", "Bottom"};

template <>
struct EnumNames<HorizontalAlign> {
  static constexpr const char* const* names = kHorizontalAlignNames;
  static constexpr int count = 3;
};

template <>
struct EnumNames<VerticalAlign> {
  static constexpr const char* const* names = kVerticalAlignNames;
  static constexpr int count = 3;
};

}  // namespace engine
