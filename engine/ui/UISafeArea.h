// Put on a child of a canvas (usually the one that holds the screens' content): its rectangle is the part of
// the screen clear of notches and rounded corners (UISystem::SetSafeAreaInsets), whatever its UIRect says.
// Backgrounds that should reach the edges stay outside it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class UISafeArea final : public Component {
  ENGINE_COMPONENT(UISafeArea)
};

}  // namespace engine
