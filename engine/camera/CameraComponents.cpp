/*
 * Hands the Camera and VirtualCamera types to the static ComponentRegistry, one call for each
 * type.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterCameraRigComponents() {
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<VirtualCamera>();
}

}  // namespace engine
