/*
 * Turns a trigger contact with the player into a two-part jump. StartJump checks its inputs,
 * switches the player's movement over to the jump, starts the rise and hands over to the
 * FinishJump routine. That waits out the first half, then starts the fall, whose completion calls
 * Land to undo the movement switches. RunGoesOn is asked again after each wait, because the run
 * can end or the player can go while the routine is suspended.
 */
#include "game/track/JumpPlate.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"

namespace {
constexpr float kFadeDuration = 0.25f;
// The apex lies this share of the jump's length above the landing height.
constexpr float kApexShare = 0.25f;

// Without a level manager the run counts as ended, so a jump under way stops instead of landing.
bool RunGoesOn() {
  const LevelManager* levels = LevelManager::Default();
  return levels && levels->Playing();
}

void Land(PlayerBase& player) {
  PlayerMovement* movement = player.Movement();
  if (movement) movement->SetMoveSpeed(false, 5);
  PlayerCollectionSystem* body = player.CollectionSystem();
  if (PlayerAnimation* animation = player.Animation(); animation && body)
    animation->UpdateStateAnimation(body->CurrentBodyState(), body->BodyPartSide(), kFadeDuration);
  if (movement) movement->SetMoveY(true);
}
}  // namespace

void JumpPlate::VisitFields(engine::FieldVisitor& v) {
  v("_finishPoint", _finishPoint);
  v("_in", _in);
  v("_out", _out);
}

float JumpPlate::_distance() const {
  return glm::distance(_finishPoint->Position(), transform().Position());
}

void JumpPlate::OnTriggerEntered(engine::Collider& other) {
  if (PlayerBase* player = other.gameObject().GetComponent<PlayerBase>()) StartJump(*player);
}

void JumpPlate::StartJump(PlayerBase& player) {
  const MainData* settings = MainData::Default();
  PlayerMovement* movement = player.Movement();
  // The order matters: _distance() dereferences _finishPoint, so the marker is tested first. A
  // zero speed or distance would also put a zero into the divisions below.
  if (!_finishPoint || !settings || settings->MoveSpeed() <= 0 || !movement || _distance() <= 0) {
    engine::Log::Error("JumpPlate on " + gameObject().Name() +
                       ": needs a landing marker apart from the plate, a positive MoveSpeed and a player "
                       "movement; the player runs on");
    return;
  }
  const engine::Vec3 plate = transform().Position();
  const engine::Vec3 landing = _finishPoint->Position();
  const engine::Vec3 middle = (plate + landing) / 2.0f;
  const float jumpSpeed = settings->MoveSpeed() * 2;
  movement->SetMoveSpeed(true, jumpSpeed);
  movement->SetMoveY(false);
  if (SoundManager* sound = SoundManager::Default()) {
    sound->Jump();
    sound->JumpScream();
  }
  // Time to the midpoint at jump speed, used for the rise and again for the fall: with MoveSpeed 5
  // and a marker 8 away, 4 / 10 = 0.4 seconds each.
  const float half = glm::distance(plate, middle) / jumpSpeed;
  const float length = _distance();
  engine::Transform& body = player.transform();
  // With the player at height 0.5, the plate at 0, the landing at 1 and a length of 8, the apex is
  // 0.5 + 1 + 2 = 3.5.
  const float apex = body.Position().y + (landing.y - plate.y) + kApexShare * length;
  const engine::Tween rise = engine::TweenHeight(body, apex, half).SetEase(_in);
  if (PlayerAnimation* animation = player.Animation()) animation->Flip(1 / (half * 3), kFadeDuration);
  StartRoutine(FinishJump(&player, half, landing.y, rise));
}

// A run that ends in the air leaves the height to what ended it (a gap's fall, the finish's lift), and the
// follow speed stopped: a landing would restore both.
engine::Routine JumpPlate::FinishJump(engine::Ref<PlayerBase> player, float time, float point,
                                      engine::Tween rise) {
  co_await engine::WaitSecondsOrUntil(time, [] { return !RunGoesOn(); });
  PlayerBase* jumper = player.Get();
  if (!jumper || !RunGoesOn()) {
    rise.Kill();
    co_return;
  }
  // Holds the Ref by value, since it runs when the fall completes and must look the player up
  // again then.
  auto landing = [player] {
    if (PlayerBase* landed = player.Get(); landed && RunGoesOn()) Land(*landed);
  };
  const engine::Tween fall =
      engine::TweenHeight(jumper->transform(), point, time).SetEase(_out).OnComplete(landing, jumper);
  // Capturing fall by reference works because it lives in the routine's frame, which outlasts this
  // wait.
  co_await engine::WaitUntil([&fall] { return !fall.IsActive() || !RunGoesOn(); });
  fall.Kill();
}
