/*
 * Evaluates a keyed curve: a binary search finds the two keys around a time, and a cubic blend
 * joins them. The search needs keys in time order, so each call that changes them ends in
 * SortKeys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Hermite(const CurveKey& a, const CurveKey& b, float time) {
  const float span = b.time - a.time;
  if (!(span > 0.0f)) return b.value;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per second while s runs from 0 to 1, hence the factor span. EaseInOut(0, 0, 2,
  // 10) at 0.5 has s = 0.25, h01 = 0.15625 and gives 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written negated so that a NaN time also stops here.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above guarantee a key on both sides. At a time shared by several keys, the last
  // of them starts the segment.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::SetKeys(std::vector<CurveKey> keys) {
  keys_ = std::move(keys);
  SortKeys();
}

void AnimationCurve::AddKey(const CurveKey& key) {
  keys_.push_back(key);
  SortKeys();
}

void AnimationCurve::SortKeys() {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace engine
