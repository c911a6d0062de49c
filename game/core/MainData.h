// The global tuning values of the game, loaded once by name ("MainData") when the level manager is created.
#pragma once

#include "engine/scene/Asset.h"

class MainData : public engine::Asset {
  ENGINE_ASSET(MainData)

 public:
  static MainData* Default() { return _default; }
  // Makes this asset the one Default() returns.
  void Init() { _default = this; }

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

  // Editor limits, kept as data on the fields: the sliders of the two volumes and of the drag sensitivity.
  struct Limit {
    const char* field;
    float min;
    float max;
  };
  static constexpr Limit kLimits[] = {
      {"_vfxVolume", 0, 100}, {"_musicVolume", 0, 100}, {"_slideRatio", 1, 10}};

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
