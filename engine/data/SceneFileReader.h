// Reads a scene file (scenes/<name>.json): a list of root objects that go straight into the live scene, with
// references across the whole file.
#pragma once

#include <memory>
#include "engine/data/JsonValue.h"

#include "engine/data/DataErrors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Resources.h"

namespace engine {

class SceneFileReader {
 public:
  // The root objects, built detached under one holder object; none (with errors) if any part is at fault.
  static std::unique_ptr<GameObject> Read(const JsonValue& document, Resources& resources,
                                          DataErrors& errors);
  // Puts copies of the holder's objects into `scene` as roots, in file order. Their creation callbacks run
  // only once every root is in place, so that each may find the others.
  static void Place(const GameObject& holder, Scene& scene);
};

}  // namespace engine
