// A float over time, shaped by keys with tangents: between two keys a cubic Hermite segment that leaves the
// first key along its out tangent and arrives at the second along its in tangent; before the first key and
// after the last the end value holds. An infinite tangent on either side makes the segment a step that holds
// the first key's value. No keys: 0 everywhere.
#pragma once

#include <vector>

#include "engine/scene/FieldVisitor.h"

namespace engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope, value per second, arriving at this key
  float outTangent = 0.0f;  // slope leaving this key

  void VisitFields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  const std::vector<CurveKey>& Keys() const { return keys_; }
  // Keys are kept in time order, whatever order they come in.
  void SetKeys(std::vector<CurveKey> keys);
  void AddKey(const CurveKey& key);

  // Loading fills the keys in file order; they are put in time order right after.
  void VisitFields(FieldVisitor& v) {
    v("keys", keys_);
    SortKeys();
  }

 private:
  void SortKeys();

  std::vector<CurveKey> keys_;
};

}  // namespace engine
