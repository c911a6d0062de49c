// One tween in the pool: what it moves, how far it has got, and its settings. The fields read every update
// come first; the getter and the completion callback, used once each, come last.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"

namespace engine {

enum class TweenKind : uint8_t {
  Position,         // world position of a transform
  Height,           // world Y of a transform; X and Z are left to others
  Scale,            // local scale of a transform
  Rotation,         // world rotation of a transform, the shortest way
  LocalRotateAxis,  // a turn by `to.x` degrees about a local axis, relative to the local rotation at the
                    // start
  Value,            // one to four floats through a setter
};

enum class TweenClock : uint8_t { Frame, Physics };

enum class TweenState : uint8_t { Free, Running, Ended };

// 64 bytes hold a lambda with a few captures or a Delegate.
using ValueSetter = InlineFunction<void(Vec4), 64>;
using ValueGetter = InlineFunction<Vec4(), 64>;
using TweenCallback = InlineFunction<void(), 64>;

struct TweenRecord {
  TweenState state = TweenState::Free;
  TweenKind kind = TweenKind::Value;
  TweenClock clock = TweenClock::Frame;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool begun = false;
  bool hasFrom = false;
  bool advanced = false;  // has had an update (it may still be in its delay)
  bool deferred = false;  // born in a long chain of instant tweens: waits for the next update
  uint16_t chain = 0;     // completions in a row within one update that led to this tween
  uint32_t generation = 1;
  uint32_t bornPass = 0;  // the update pass whose completion callback started it, else 0
  int64_t bornTick = 0;   // the frame (or physics step) it was started in; it advances from the next one
  ObjectId target;        // the tween ends silently once this is destroyed; none: never
  float duration = 0;
  float delay = 0;
  double elapsed = 0;  // double: long tweens must not drift from the scene clock
  float carry = 0;     // time left over by the tween whose completion started this one
  // Start and end values. Rotation: `to` holds the Euler angles until the start, then both hold quaternions
  // (x, y, z, w). LocalRotateAxis: `from` the start quaternion, `to` the degrees and then the axis.
  Vec4 from{0.0f};
  Vec4 to{0.0f};
  ValueSetter set;
  ValueGetter get;
  TweenCallback onComplete;
  ObjectId callbackOwner;  // the completion is skipped once this is destroyed; none: never

  // Reads the start values; in relative mode `to` becomes start + `to`.
  void Begin(Object* target);
  // Puts the value at eased fraction `e` onto the target.
  void Apply(Object* target, float e);
};

}  // namespace engine
