/*
 * Keeps one track camera active at a time by switching the camera objects on and off. The finish
 * and death cameras take over in the same way, after all the track cameras are off. Shaking runs
 * as two chained tweens on the noise gain of the first track camera. The object to follow is
 * cloned from a template here, but aiming the cameras at it is a separate call to SetFollowTarget.
 */
#include "game/camera/CameraControls.h"

#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraTrackedObject.h"
#include "game/core/LevelSettings.h"
#include "game/core/MainData.h"

namespace {

void SetActive(const engine::Ref<engine::VirtualCamera>& cam, bool active) {
  if (engine::VirtualCamera* c = cam.Get()) c->gameObject().SetActive(active);
}

// The shake's gain goes up and back down in two legs of half the duration each.
void TweenAmplitude(engine::VirtualCamera& cam, float to, float duration, bool thenFall) {
  // The tween reads and writes the gain through a captured reference, so the camera has to outlive
  // it.
  engine::Tween tween = engine::TweenFloat(
      &cam, [&cam] { return cam.Noise().AmplitudeGain(); },
      [&cam](float gain) { cam.Noise().SetAmplitudeGain(gain); }, to, duration);
  // The falling leg passes false, which ends the chain after two tweens.
  if (thenFall) tween.OnComplete([&cam, duration] { TweenAmplitude(cam, 0, duration, false); }, &cam);
}

}  // namespace

void CameraControls::VisitFields(engine::FieldVisitor& v) {
  v("_cams", _cams);
  v("_finishCam", _finishCam);
  v("_deathCam", _deathCam);
  v("_trackedObject", _trackedObject);
}

void CameraControls::SetFollowTarget(engine::Transform* follow, engine::Transform* lookAt) {
  // Without a separate look-at target the cameras look at what they follow.
  engine::Transform* aim = lookAt ? lookAt : follow;
  for (const auto& cam : _cams) {
    if (engine::VirtualCamera* c = cam.Get()) {
      c->SetFollow(follow);
      c->SetLookAt(aim);
    }
  }
}

void CameraControls::SetCamera(int index) {
  // Checked before anything is switched off, so a bad index leaves the current camera live.
  if (index < 0 || index >= static_cast<int>(_cams.size())) {
    engine::Log::Error("CameraControls: there is no track camera " + std::to_string(index));
    return;
  }
  for (const auto& cam : _cams) SetActive(cam, false);
  SetActive(_cams[index], true);
}

void CameraControls::SetFinishCam() {
  for (const auto& cam : _cams) SetActive(cam, false);
  SetActive(_finishCam, true);
}

void CameraControls::SetDeathCam() {
  for (const auto& cam : _cams) SetActive(cam, false);
  SetActive(_deathCam, true);
}

void CameraControls::CameraShake() {
  engine::VirtualCamera* cam = _cams.empty() ? nullptr : _cams[0].Get();
  const MainData* settings = MainData::Default();
  if (!cam || !settings) return;
  cam->Noise().SetFrequencyGain(settings->ShakeFrequency());
  // A shake of 0.3 seconds rises for 0.15 and falls for 0.15.
  TweenAmplitude(*cam, settings->ShakeAmplitude(), settings->ShakeDuration() * 0.5f, true);
}

CameraTrackedObject* CameraControls::GetTrackedObject(engine::Transform* target,
                                                      engine::Transform* rotationTarget) {
  const CameraTrackedObject* original = _trackedObject.Get();
  if (!original || !target) {
    engine::Log::Error("CameraControls: no tracked object template or no target to track");
    return nullptr;
  }
  LevelSettings* level = LevelSettings::Default();
  // The clone starts at the target's position, so the smoothing has no gap to close on the first
  // frame. With no level root it is created without a parent.
  CameraTrackedObject* tracked = engine::Instantiate(*original, target->Position(), engine::Identity(),
                                                     level ? &level->transform() : nullptr);
  tracked->SetTarget(target, rotationTarget);
  return tracked;
}
