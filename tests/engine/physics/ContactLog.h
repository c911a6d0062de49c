// A component that writes every trigger contact of its object into a shared log, as "self<-other".
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace physics_test {

inline std::vector<std::string>& Contacts() {
  static std::vector<std::string> log;
  return log;
}

class ContactLog : public engine::Component {
  ENGINE_COMPONENT(ContactLog)

 public:
  void OnTriggerEntered(engine::Collider& other) override {
    Contacts().push_back(gameObject().Name() + "<-" + other.gameObject().Name());
    if (destroyOther) engine::Destroy(&other.gameObject());
  }

  bool destroyOther = false;
};

}  // namespace physics_test
