/*
 * Brings the settings within their limits and then publishes them as the shared default, which
 * lasts until the asset is destroyed.
 */
#include "game/core/MainData.h"

#include "engine/core/Log.h"

void MainData::Init() {
  for (const engine::FieldOutOfLimit& out : engine::CheckLimits(*this, kLimits, true))
    engine::Log::Warning("settings " + Name() + ": " + out.limit.field + " " + out.value + " is " +
                         engine::DescribeLimit(out.limit) + "; " + out.used + " is used");
  _default = this;
}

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
  // Another asset may have become the default since; destroying this one must not clear that.
  if (_default == this) _default = nullptr;
}
