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
  Scene* scene = Scene::Current();
  return scene ? scene->FindObjectOfType<Camera>() : nullptr;
}

}  // namespace engine
