/*
 * Crossing the line ends play and gives the body one target position for each active piece. While
 * the pieces are laid out, SetPieceCount raises a marker and OnFrame lifts the player after it.
 * When the count reaches the number of active pieces, the win follows one physics step later, and
 * a short routine then turns the camera to the current multiplier board and enlarges it.
 */
#include "game/track/Finish.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/core/LevelManager.h"
#include "game/core/Vibration.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/track/Multiplier.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kCameraPriority = 15;
constexpr float kLiftRate = 3;

int ActivePieceCount(const PlayerBase* player) {
  const PlayerCollectionSystem* body = player ? player->CollectionSystem() : nullptr;
  return body ? static_cast<int>(body->ActivePieces().size()) : 0;
}

}  // namespace

void Finish::VisitFields(engine::FieldVisitor& v) {
  v("_finishParticles", _finishParticles);
  v("_camera", _camera);
  v("_trackedObject", _trackedObject);
  v("_piece", _piece);
  v("_currentMultiplier", _currentMultiplier);
}

Multiplier* Finish::CurrentMultiplier() const {
  return _currentMultiplier.Get();
}

void Finish::SetCurrentMultiplier(Multiplier* board) {
  _currentMultiplier = board;
}

void Finish::OnBegin() {
  if (engine::Transform* particles = _finishParticles.Get()) particles->gameObject().SetActive(false);
}

void Finish::OnTriggerEntered(engine::Collider& other) {
  if (PlayerBase* player = other.gameObject().GetComponent<PlayerBase>()) Finishing(*player);
}

// Ending play also stops PlayerMovement's per-frame pull towards the track, which would otherwise
// work against the lift in OnFrame.
void Finish::Finishing(PlayerBase& player) {
  // A second entry (the body rising through the line's volume, a collider re-enabled) would lay it out again.
  if (_crossed) return;
  _crossed = true;
  if (LevelManager* levels = LevelManager::Default()) levels->SetPlaying(false);
  if (PlayerMovement* movement = player.Movement()) movement->SetMoveSpeed(true, 0);
  if (PlayerAnimation* animation = player.Animation()) animation->Fly(1, 0.25f);
  const int count = ActivePieceCount(&player);
  if (PlayerCollectionSystem* body = player.CollectionSystem())
    body->OnFinish(FinishPositions(count), _piece, &transform());
  if (engine::VirtualCamera* camera = _camera.Get()) camera->SetPriority(kCameraPriority);
  // Set before the empty case below, because FinishingEnd clears it: set afterwards, the lift
  // would go on past the win.
  _onFinish = true;
  _player = &player;
  // With nothing to lay out no piece would ever arrive to declare the win.
  if (count == 0) FinishingEnd();
}

// One position per piece, each a unit above the last: three pieces on a line at height 2 go to
// heights 2, 3 and 4.
std::vector<engine::Vec3> Finish::FinishPositions(int count) const {
  std::vector<engine::Vec3> positions;
  const engine::Vec3 base = transform().Position();
  for (int i = 0; i < count; ++i) positions.push_back(base + engine::Vec3(0, static_cast<float>(i), 0));
  return positions;
}

void Finish::OnFrame() {
  if (!_onFinish) return;
  PlayerBase* player = _player.Get();
  const engine::Transform* marker = _trackedObject.Get();
  if (!player || !marker) return;
  engine::Transform& body = player->transform();
  const engine::Vec3 position = body.Position();
  const engine::Vec3 raised(position.x, marker->Position().y, position.z);
  body.SetPosition(engine::Lerp(position, raised, engine::Clamp01(engine::Time::DeltaTime() * kLiftRate)));
}

// Each call raises the marker one unit, the spacing of the column, whatever the value. The win
// needs an exact match with the active pieces, so a value that skips past their number does not
// start it.
void Finish::SetPieceCount(int value) {
  _pieceCount = value;
  if (engine::Transform* marker = _trackedObject.Get())
    marker->SetPosition(marker->Position() + engine::axis::kUp);
  if (_pieceCount == ActivePieceCount(PlayerBase::Default())) StartRoutine(WinAfterLastContacts());
}

// The last piece's bricks meet their board in the next physics step: the win waits for it, so that the
// reward is final when the win screen opens.
engine::Routine Finish::WinAfterLastContacts() {
  co_await engine::NextPhysicsStep();
  FinishingEnd();
}

void Finish::FinishingEnd() {
  if (UIManager* ui = UIManager::Default()) ui->SetCurState(UIManager::State::Win);
  if (SoundManager* sound = SoundManager::Default()) sound->Win();
  Vibration::Win();
  _onFinish = false;
  if (engine::Transform* particles = _finishParticles.Get()) particles->gameObject().SetActive(true);
  StartRoutine(Delay());
}

// The board is read again after each wait, so the camera and the enlargement each use the one that
// is current at that moment, or none.
engine::Routine Finish::Delay() {
  co_await engine::WaitSeconds(0.1f);
  if (Multiplier* board = CurrentMultiplier())
    if (engine::VirtualCamera* camera = _camera.Get()) {
      camera->SetFollow(&board->transform());
      camera->SetLookAt(&board->transform());
    }
  co_await engine::WaitSeconds(0.15f);
  if (Multiplier* board = CurrentMultiplier()) board->SizeUp();
}

// The cast drops the fraction, so a product of 7.5 pays 7. With no board reached, or no player,
// the reward is 0.
int Finish::FinishPieceCount() const {
  const Multiplier* board = CurrentMultiplier();
  if (!board) return 0;
  return static_cast<int>(board->MultiplierAmount() *
                          static_cast<float>(ActivePieceCount(PlayerBase::Default())));
}
