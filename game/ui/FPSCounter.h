// Writes the frame rate, 1 / real frame time as a whole number, into the UI text of its object every frame.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UIText;
}

class FPSCounter : public engine::Component {
  ENGINE_COMPONENT(FPSCounter)

 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::UIText> _text;
};
