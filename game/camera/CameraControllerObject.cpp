/*
 * Switches the live track camera when the player enters the trigger, and hides the zone's own mesh
 * once play begins.
 */
#include "game/camera/CameraControllerObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraControls.h"
#include "game/player/PlayerBase.h"

void CameraControllerObject::VisitFields(engine::FieldVisitor& v) {
  v("_cameraNumber", _cameraNumber);
}

void CameraControllerObject::OnCreate() {
  _meshRenderer = GetComponent<engine::MeshRenderer>();
}

void CameraControllerObject::OnBegin() {
  if (engine::MeshRenderer* marker = _meshRenderer.Get()) marker->Hide();
}

void CameraControllerObject::OnTriggerEntered(engine::Collider& other) {
  // Colliders whose object carries no PlayerBase are ignored, so other moving things cannot switch
  // the camera.
  if (!other.gameObject().GetComponent<PlayerBase>()) return;
  if (CameraControls* controls = CameraControls::Default()) controls->SetCamera(_cameraNumber);
}
