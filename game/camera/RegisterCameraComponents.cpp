#include "engine/scene/ComponentRegistry.h"
#include "game/camera/CameraControllerObject.h"
#include "game/camera/CameraControls.h"
#include "game/camera/CameraTrackedObject.h"

// The components of this folder, by name, for the data files.
void RegisterCameraComponents() {
  engine::ComponentRegistry::Register<CameraControls>();
  engine::ComponentRegistry::Register<CameraTrackedObject>();
  engine::ComponentRegistry::Register<CameraControllerObject>();
}
