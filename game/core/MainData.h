// The global tuning values of the game, loaded once by name ("MainData") when the level manager is created.
#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/FieldLimits.h"

class MainData : public engine::Asset {
  ENGINE_ASSET(MainData)

 public:
  static MainData* Default() { return _default; }
  // Makes this asset the one Default() returns; a value outside its limit is set to the nearest end of it,
  // with one warning for each.
  void Init();

  float VfxVolume() const { return _vfxVolume / 100.0f; }
  float MusicVolume() const { return _musicVolume / 100.0f; }
  float StartPartsCount() const { return static_cast<float>(_startPartsCount); }
  float ShakeAmplitude() const { return _shakeAmplitude; }
  float ShakeFrequency() const { return _shakeFrequency; }
  float ShakeDuration() const { return _shakeDuration; }
  float MoveSpeed() const { return _moveSpeed; }
  float SlideRatio() const { return _slideRatio; }
  float SplineWidth() const { return _splineWidth; }

  void VisitFields(engine::FieldVisitor& v) override;
  ~MainData() override;

  // Editor limits, kept as data on the fields: the sliders of the two volumes and of the drag sensitivity,
  // and a sane range for the start pieces (a full body holds 19; the player's start adds them one by one).
  static constexpr engine::FieldLimit kLimits[] = {
      {"_vfxVolume", 0, 100}, {"_musicVolume", 0, 100}, {"_startPartsCount", 0, 100}, {"_slideRatio", 1, 10}};
  // The values outside their limits, as stored.
  std::vector<engine::FieldOutOfLimit> OutOfLimits() { return engine::CheckLimits(*this, kLimits, false); }

 private:
  static inline MainData* _default = nullptr;

  float _vfxVolume = 100;
  float _musicVolume = 100;
  int32_t _startPartsCount = 2;
  float _shakeAmplitude = 1;
  float _shakeFrequency = 1;
  float _shakeDuration = 0.3f;
  float _moveSpeed = 9;
  float _slideRatio = 1.5f;
  float _splineWidth = 2.5f;
};
