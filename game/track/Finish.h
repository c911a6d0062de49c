// The finish line: stops the run, lays the pieces out as a rising brick column past the multiplier boards,
// declares the win when the last piece is laid out, and gives the win screen its reward.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

class Multiplier;
class PlayerBase;
namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

class Finish : public Singleton<Finish> {
  ENGINE_COMPONENT(Finish)

 public:
  int PieceCount() const { return _pieceCount; }
  void SetPieceCount(int value);
  Multiplier* CurrentMultiplier() const;
  void SetCurrentMultiplier(Multiplier* board);
  void FinishingEnd();
  int FinishPieceCount() const;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnBegin() override;
  void OnFrame() override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  void Finishing(PlayerBase& player);
  std::vector<engine::Vec3> FinishPositions(int count) const;
  engine::Routine Delay();
  engine::Routine WinAfterLastContacts();

  engine::Ref<engine::Transform> _finishParticles;
  engine::Ref<engine::VirtualCamera> _camera;
  engine::Ref<engine::Transform> _trackedObject;
  std::vector<engine::Ref<engine::Transform>> _piece;
  bool _onFinish = false;
  bool _crossed = false;  // the line is crossed once per attempt
  int32_t _pieceCount = 0;
  engine::Ref<Multiplier> _currentMultiplier;
  engine::Ref<PlayerBase> _player;  // the player being lifted with the column
};
