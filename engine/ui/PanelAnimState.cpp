/*
 * Supplies the two built-in panel states, which mirror each other in alpha and scale, and hands a
 * state's fields to a visitor.
 */
#include "engine/ui/PanelAnimState.h"

namespace engine {

void PanelAnimState::VisitFields(FieldVisitor& v) {
  v("name", name);
  v("duration", duration);
  v("fromAlpha", fromAlpha);
  v("toAlpha", toAlpha);
  v("fromScale", fromScale);
  v("toScale", toScale);
  v("ease", ease);
  v("blocksRaycasts", blocksRaycasts);
}

PanelAnimState PanelAnimState::FadeIn() {
  // The values follow the declaration order of the struct's fields, so the two must change
  // together.
  return {"Panel In", 0.25f, 0, 1, 0.9f, 1, Ease::OutQuad, true};
}

PanelAnimState PanelAnimState::FadeOut() {
  return {"Panel Out", 0.25f, 1, 0, 1, 0.9f, Ease::InQuad, false};
}

}  // namespace engine
