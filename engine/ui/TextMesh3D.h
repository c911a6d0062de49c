// A text standing in the world on its object's transform: the text plane is the object's local X (right) and
// Y (up), the text faces along its forward axis and is aligned around the object's position. `Size` is the
// height of a line in world units, before the transform's scale.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAlign.h"

namespace engine {

class TextMesh3D final : public Component {
  ENGINE_COMPONENT(TextMesh3D)

 public:
  void VisitFields(FieldVisitor& v) override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  engine::Color Color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  float Size() const { return size_; }
  void SetSize(float size) { size_ = size; }
  HorizontalAlign HAlign() const { return hAlign_; }
  VerticalAlign VAlign() const { return vAlign_; }
  void SetAlignment(HorizontalAlign h, VerticalAlign v) { hAlign_ = h, vAlign_ = v; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  // Shown while enabled, active and not fully transparent.
  bool Shown() const { return IsActiveAndEnabled() && color_.a > 0 && !text_.empty(); }

 private:
  std::string text_;
  engine::Color color_{1, 1, 1, 1};
  float size_ = 1;
  HorizontalAlign hAlign_ = HorizontalAlign::Center;
  VerticalAlign vAlign_ = VerticalAlign::Middle;
  bool bold_ = false;
};

}  // namespace engine
