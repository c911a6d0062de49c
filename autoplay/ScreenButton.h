// Where a player taps to press a screen's button: the biggest active, interactable button on the screen, at a
// point of its rectangle that the UI's hit test leads back to that very button (nothing drawn above it
// there).
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class UISystem;
}  // namespace engine

std::optional<engine::Vec2> ButtonPoint(engine::UISystem& ui, const engine::GameObject& screen);
