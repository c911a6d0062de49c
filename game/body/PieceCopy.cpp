// The seating flight interpolates the copy's position and Euler angles from where it was launched towards the
// seat, read anew every physics step so the copy homes onto the running body. On top of the straight path it
// rises along an arc: a direction drawn once per flight (up, leaning sideways with the launch direction and
// randomly forwards or backwards), scaled by the slot's curve at the flight's fraction. The curve's own end
// values are taken off along the way, so whatever the curve, the copy leaves and lands on the straight path.
#include "game/body/PieceCopy.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/body/LevelRoot.h"

namespace {
constexpr float kTorque = 50000;
constexpr float kDebrisLifetime = 2.5f;

// The curve's height over the straight line between its own ends (`start`, `end`: its values at 0 and 1).
float ArcHeight(const engine::AnimationCurve& curve, float start, float end, float fraction) {
  return curve.Evaluate(fraction) - engine::Lerp(start, end, fraction);
}
}  // namespace

engine::Transform* PieceCopy::Make(const PieceAnimation& animation, engine::Vec3 position, bool seatAngles) {
  engine::Transform* model = animation.Model();
  engine::Transform* seat = animation.RootTransform();
  if (!model) return nullptr;
  engine::Transform* parent = seat ? seat->Parent() : nullptr;
  engine::Transform& copy =
      engine::Instantiate(model->gameObject(), position, engine::Identity(), parent)->transform();
  if (seat) {
    copy.SetLocalScale(seat->LocalScale());
    if (seatAngles) copy.SetLocalEulerAngles(seat->LocalEulerAngles());
  }
  copy.SetParent(LevelRoot(), true);
  return &copy;
}

void PieceCopy::ThrowOff(engine::Transform& copy, engine::Vec3 forceDirection, float force) {
  float r[6];
  for (float& value : r) value = engine::Random::Range(-1.0f, 1.0f);
  if (auto* body = copy.GetComponent<engine::Rigidbody>()) {
    engine::Vec3 push(forceDirection.x * r[0], forceDirection.y * r[1], forceDirection.z * r[2]);
    body->AddForce(push * force, engine::ForceMode::Impulse);
    body->AddTorque(engine::Vec3(r[3], r[4], r[5]) * kTorque, engine::ForceMode::Impulse);
  }
  engine::Destroy(&copy.gameObject(), kDebrisLifetime);
}

engine::Routine PieceCopy::FlyToSeat(engine::Ref<engine::Transform> copy, const PieceAnimation& animation,
                                     float duration, bool spin) {
  engine::Ref<engine::Transform> seat = animation.RootTransform();
  if (!copy || !seat) co_return;
  const engine::Vec3 startPosition = copy->Position();
  const engine::Vec3 startAngles = copy->EulerAngles();
  const engine::Vec3 arc =
      glm::normalize(engine::Vec3(animation.Direction().x * 0.5f, 1, engine::Random::Range(-0.5f, 0.5f)));
  if (spin && copy->ChildCount() > 0)
    engine::TweenLocalRotateAxis(*copy->GetChild(0), engine::axis::kForward, 360, duration);
  const engine::AnimationCurve& curve = animation.Curve();
  const float curveStart = curve.Evaluate(0), curveEnd = curve.Evaluate(1);
  for (float t = 0; t < duration; t += engine::Time::FixedDeltaTime()) {
    if (!copy || !seat) co_return;
    float fraction = t / duration;
    copy->SetPosition(engine::Lerp(startPosition, seat->Position(), fraction) +
                      arc * ArcHeight(curve, curveStart, curveEnd, fraction));
    copy->SetEulerAngles(engine::Lerp(startAngles, seat->EulerAngles(), fraction));
    co_await engine::NextPhysicsStep();
  }
}
