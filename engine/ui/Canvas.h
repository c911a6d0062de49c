// The root of a UI tree. A canvas with no canvas above it covers the whole screen and scales its content from
// a reference resolution; a canvas inside another one is laid out like any rectangle and, with its sorting
// override on, draws as its own layer at its sorting order (higher orders draw above, and equal orders in
// hierarchy order). Without the override a nested canvas is simply part of its parent's layer.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CanvasScaleMode : int32_t {
  ConstantPixelSize,   // one canvas unit is `scaleFactor` pixels
  MatchWidthOrHeight,  // blends the width and height ratios by `matchWidthOrHeight` (0 width, 1 height)
  Fit,                 // the smaller ratio: the whole reference area stays on screen
};

inline constexpr const char* kCanvasScaleModeNames[] = {"ConstantPixelSize", "MatchWidthOrHeight", "Fit"};

template <>
struct EnumNames<CanvasScaleMode> {
  static constexpr const char* const* names = kCanvasScaleModeNames;
  static constexpr int count = 3;
};

class Canvas final : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  CanvasScaleMode ScaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }

  // Pixels per canvas unit on a screen of this size (for a root canvas).
  float ScaleFactor(Vec2 screenSize) const;
  // No canvas on any object above this one.
  bool IsRoot() const;

 private:
  bool overrideSorting_ = false;
  int32_t sortingOrder_ = 0;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::Fit;
  Vec2 referenceResolution_{540, 960};
  float matchWidthOrHeight_ = 0.5f;
  float scaleFactor_ = 1;
};

}  // namespace engine
