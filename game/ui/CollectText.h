// The floating "+N" above the player's head. Pickups within a second of each other add to one text, which
// pops at each pickup; a second after the last one it rises, fades to its end colour and removes itself.
// It keeps its forward axis pointing away from the camera.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class TextMesh3D;
}  // namespace engine

class CollectText : public engine::Component {
  ENGINE_COMPONENT(CollectText)

 public:
  // Adds `count` to the total shown, stands at `position` and restarts the one-second expiry.
  void SetupText(int32_t count, engine::Vec3 position);
  int32_t Count() const { return _count; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  engine::Routine Expire();

  engine::Color _endColor{1, 1, 1, 0};
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<engine::TextMesh3D> _text;
  int32_t _count = 0;
};
