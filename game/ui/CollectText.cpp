/*
 * Keeps one text object alive through a run of pickups and removes it once they stop. SetupText
 * adds to the running total and restarts the Expire routine, which waits, then starts the rise and
 * the fade; the end of the fade destroys the object. Meanwhile the physics step turns the text by
 * the camera found at creation.
 */
#include "game/ui/CollectText.h"

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh3D.h"

void CollectText::VisitFields(engine::FieldVisitor& v) {
  v("_endColor", _endColor);
}

void CollectText::OnCreate() {
  engine::Camera* camera = engine::Camera::Main();
  _camera = camera ? &camera->gameObject() : nullptr;
  _text = GetComponent<engine::TextMesh3D>();
}

void CollectText::OnPhysicsStep() {
  const engine::GameObject* camera = _camera.Get();
  if (!camera) return;
  const engine::Vec3 away = transform().Position() - camera->transform().Position();
  // Within a millionth of a unit of the camera there is no usable direction to normalize.
  if (glm::dot(away, away) < 1e-12f) return;
  const engine::Quat target = engine::LookRotation(glm::normalize(away));
  // At a step of 0.02 s the product is 10, clamped to 1, so the text snaps round; only steps under
  // 2 ms blend.
  const float t = std::min(1.0f, 500.0f * engine::Time::DeltaTime());
  transform().SetRotation(engine::Nlerp(transform().Rotation(), target, t));
}

void CollectText::SetupText(int32_t count, engine::Vec3 position) {
  _count += count;
  transform().SetPosition(position);
  // The pending countdown has to go first, or it would expire the text too early.
  StopAllRoutines();
  StartRoutine(Expire());
  if (engine::TextMesh3D* text = _text.Get()) text->SetText("+" + std::to_string(_count));
  // Each pickup pops the text; earlier pops run on.
  engine::TweenScale(transform(), engine::Vec3(1.3f), 0.25f)
      .OnComplete([this] { engine::TweenScale(transform(), engine::Vec3(1), 0.15f); }, this);
}

engine::Routine CollectText::Expire() {
  co_await engine::WaitSeconds(1);
  engine::TweenHeight(transform(), transform().Position().y + 0.5f, 0.25f);
  engine::TextMesh3D* text = _text.Get();
  if (!text) {
    // With no text there is no fade whose completion could destroy the object.
    engine::Destroy(&gameObject());
    co_return;
  }
  engine::TweenColor(
      text, [text] { return text->Color(); }, [text](engine::Color c) { text->SetColor(c); }, _endColor,
      0.25f)
      .OnComplete([this] { engine::Destroy(&gameObject()); }, this);
}
