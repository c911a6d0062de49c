// What the three barrier motions share: the object they move (another transform, or their own), and the
// choice between starting with the level and waiting for an activator. A motion that waits adds its Launch
// to the activator when it starts and takes it back when it is destroyed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Wrenfold::BarrierTransitions {

class BarrierActivator;

class BarrierTransition : public engine::Component {
 public:
  void OnDestroy() override;
  // Waiting needs both the wish and an activator to wait for.
  bool WaitsForActivator() const;

 protected:
  engine::Transform& Target() const;
  void Subscribe();

  void VisitTarget(engine::FieldVisitor& v);
  void VisitActivator(engine::FieldVisitor& v);

 private:
  virtual void Launch() = 0;
  engine::Action LaunchAction() { return engine::Action::Bind(this, &BarrierTransition::Launch); }

  engine::Ref<engine::Transform> _transitionObject;
  bool _useActivator = false;
  engine::Ref<BarrierActivator> _activator;
};

}  // namespace Wrenfold::BarrierTransitions
