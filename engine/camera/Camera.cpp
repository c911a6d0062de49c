#include "engine/camera/Camera.h"

#include "engine/scene/Scene.h"

namespace engine {

void Camera::VisitFields(FieldVisitor& v) {
  v("fieldOfView", fieldOfView_);
  v("nearClip", nearClip_);
  v("farClip", farClip_);
  v("blendTime", blendTime_);
  v("blendEase", blendEase_);
}

Camera* Camera::Main() {
  // Kept while it stays active, as the camera brain keeps its main camera: a search of the scene costs as
  // much as a frame of many callbacks, and a collected item asks on every collect.
  static Ref<Camera> kept;
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  Camera* camera = kept.Get();
  if (!camera || !camera->IsActiveAndEnabled() || camera->gameObject().GetScene() != scene) {
    camera = scene->FindObjectOfType<Camera>();
    kept = camera;
  }
  return camera;
}

}  // namespace engine
