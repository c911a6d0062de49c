/*
 * Hands a group's alpha and switches to a field visitor.
 */
#include "engine/ui/UIGroup.h"

namespace engine {

void UIGroup::VisitFields(FieldVisitor& v) {
  v("alpha", alpha_);
  v("blocksRaycasts", blocksRaycasts_);
  v("interactable", interactable_);
}

}  // namespace engine
