// A text drawn in its rectangle. Texts do not take the pointer unless asked to, so a label over a button
// never swallows the button's tap.
#pragma once

#include <string>

#include "engine/ui/TextAlign.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIText final : public UIGraphic {
  ENGINE_COMPONENT(UIText)

 public:
  UIText() : UIGraphic(false) {}
  void VisitFields(FieldVisitor& v) override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The height of a line in canvas units.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  HorizontalAlign HAlign() const { return hAlign_; }
  VerticalAlign VAlign() const { return vAlign_; }
  void SetAlignment(HorizontalAlign h, VerticalAlign v) { hAlign_ = h, vAlign_ = v; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

 private:
  std::string text_;
  float fontSize_ = 36;
  HorizontalAlign hAlign_ = HorizontalAlign::Center;
  VerticalAlign vAlign_ = VerticalAlign::Middle;
  bool bold_ = false;
};

}  // namespace engine
