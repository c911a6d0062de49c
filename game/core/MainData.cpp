/*
 * Loads the tuning values by field name; both volumes are stored as percentages, so 50 is read
 * back as 0.5.
 */
#include "game/core/MainData.h"

void MainData::VisitFields(engine::FieldVisitor& v) {
  v("_vfxVolume", _vfxVolume);
  v("_musicVolume", _musicVolume);
  v("_startPartsCount", _startPartsCount);
  v("_shakeAmplitude", _shakeAmplitude);
  v("_shakeFrequency", _shakeFrequency);
  v("_shakeDuration", _shakeDuration);
  v("_moveSpeed", _moveSpeed);
  v("_slideRatio", _slideRatio);
  v("_splineWidth", _splineWidth);
}

MainData::~MainData() {
  // Only the current default clears the pointer, so destroying another instance does not unset it.
  if (_default == this) _default = nullptr;
}
