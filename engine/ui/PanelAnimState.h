// One state of a panel animator: over `duration` seconds the panel's group alpha goes from `fromAlpha` to
// `toAlpha` and its scale from `fromScale` to `toScale`; `blocksRaycasts` is given to the group as the state
// begins, so a panel that is fading out lets every tap through at once.
#pragma once

#include <string>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Ease.h"

namespace engine {

struct PanelAnimState {
  std::string name;
  float duration = 0.25f;
  float fromAlpha = 0;
  float toAlpha = 1;
  float fromScale = 0.9f;
  float toScale = 1;
  Ease ease = Ease::OutQuad;
  bool blocksRaycasts = true;

  void VisitFields(FieldVisitor& v);

  // "Panel In" and "Panel Out", the two states every panel has unless its data says otherwise.
  static PanelAnimState FadeIn();
  static PanelAnimState FadeOut();
};

}  // namespace engine
