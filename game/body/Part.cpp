/*
 * Turns a contact with the player's body into a pickup. The trigger handler goes from the
 * collider's PieceController to its slot, and only an active slot leads on to Collect. Collect
 * hands the gain to the player's collection system, starts the feedback and leaves the item to
 * shrink before it is destroyed.
 */
#include "game/body/Part.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/body/LevelRoot.h"
#include "game/body/PieceController.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/core/MoneyManager.h"
#include "game/player/PlayerBase.h"
#include "game/ui/CollectText.h"

namespace {
constexpr float kShrinkTime = 0.25f;
}  // namespace

void Part::VisitFields(engine::FieldVisitor& v) {
  v("addedCount", addedCount);
  v("_particles", _particles);
  v("_collectText", _collectText);
}

void Part::OnTriggerEntered(engine::Collider& other) {
  if (_activated) return;
  auto* controller = other.gameObject().GetComponent<PieceController>();
  PieceOfBodyPart* slot = controller ? controller->PieceOfBodyPart() : nullptr;
  // A slot is active from the launch of its piece, so it can collect while that piece is still
  // flying in.
  if (!slot || !slot->Activated()) return;
  PlayerBase* player = PlayerBase::Default();
  if (player && player->CollectionSystem()) Collect(*player->CollectionSystem());
}

void Part::Collect(PlayerCollectionSystem& player) {
  engine::Vec3 position = transform().Position();
  MoneyManager::EarnMoney(addedCount);
  // Checked once per pickup: a complete body gets one detail whatever addedCount is, and when a
  // pickup completes the body midway, its surplus AddPart calls find no open step and are not
  // turned into details.
  if (player.PlayerReady()) {
    player.AddAdditionalDetail(position);
  } else {
    for (int i = 0; i < addedCount; ++i) player.AddPart(position);
  }
  if (SoundManager* sound = SoundManager::Default()) sound->Collect();
  if (!_particles.empty()) {
    const auto& effect = _particles[engine::Random::Range(0, static_cast<int>(_particles.size()))];
    if (effect) engine::Instantiate(*effect, position, engine::Identity(), LevelRoot());
  }
  ShowCount(player);
  engine::TweenScale(transform(), engine::Vec3(0), kShrinkTime)
      .OnComplete([this] { engine::Destroy(&gameObject()); }, this);
  // The item can still be touched during the 0.25 s shrink; this keeps it from paying twice.
  _activated = true;
}

// The floating "+N" above the head: one text gathers the pickups that follow each other quickly; once it has
// gone, the next pickup makes a new one.
void Part::ShowCount(PlayerCollectionSystem& player) {
  PlayerBase* base = PlayerBase::Default();
  engine::Transform* head = base ? base->Head() : nullptr;
  if (!head) return;
  engine::Transform& root = player.transform();
  // Up and to the side by half a unit, and one unit against the head's facing: a head at (0, 2, 0)
  // facing +Z, with the root's right at +X, gives (0.5, 2.5, -1).
  engine::Vec3 at = head->Position() + engine::axis::kUp * 0.5f + root.Right() * 0.5f - head->Forward();
  if (!player.GetCollectText() && _collectText)
    player.SetCollectText(engine::Instantiate(*_collectText, at, engine::Identity(), &root));
  // Runs for a new and an existing text alike, so each pickup adds its count and passes the latest
  // position.
  if (CollectText* text = player.GetCollectText()) text->SetupText(addedCount, at);
}
