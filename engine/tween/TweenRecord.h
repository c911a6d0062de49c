// One tween in the pool, in three parts kept in three arrays by slot: what every update reads (one cache
// line, so that a frame of many tweens streams through memory once), the start and end values of all but
// single floats, and the rest: the setter of a value of more than one float, the target (a running float
// reads it only once some object has gone), and what is read at the start, at the beginning or at the end.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// A single float's setter sits in its record and takes the float alone: 16 bytes hold a lambda capturing a
// pointer or two; a larger one is kept in a pooled block. Other value tweens take all four floats. The getter
// and the completion, used once each, keep larger callables inline.
using FloatSetter = InlineFunction<void(float), 16, alignof(void*)>;
using ValueSetter = InlineFunction<void(Vec4), 16, alignof(void*)>;
using ValueGetter = InlineFunction<Vec4(), 64>;
using TweenCallback = InlineFunction<void(), 64>;

// What every update reads, in one cache line. A value tween of one float keeps its ends here too; every other
// tween keeps them in its TweenEnds.
struct alignas(64) TweenRecord {
  // The first four bytes tell the common update apart with one compare (Head).
  TweenState state = TweenState::Free;
  bool begun = false;
  bool single = false;  // a value tween of one float
  uint8_t ease = static_cast<uint8_t>(kDefaultEase);
  float duration = 0;
  // Before its first update: the seconds it has run, below zero by a delay still to wait. From then on: the
  // time of its clock (TweenSystem's sum of that clock's steps) at which it had run none, so an update
  // reads its time and writes nothing. Double: long tweens must not drift from the scene clock.
  double time = 0;
  double limit = 0;  // the duration less the tolerance of a float clock: from here an update is the last
  float from = 0;    // the start of a single-float value tween, and the way from there to its end
  float delta = 0;
  FloatSetter set;  // a single-float value tween's

  Ease GetEase() const { return static_cast<Ease>(ease); }  // always one of the enumeration

  // Puts a single float's value at eased fraction `e` through its setter, which is always there.
  void SetFloat(float e) { set.Invoke(from + delta * e); }

  // State, begun, single and ease as one word.
  uint32_t Head() const {
    uint32_t head;
    std::memcpy(&head, &state, sizeof head);
    return head;
  }
  // The head of a running, begun single float with `ease`.
  static constexpr uint32_t RunningFloat(Ease ease) {
    return static_cast<uint32_t>(TweenState::Running) | 1u << 8 | 1u << 16 |
           static_cast<uint32_t>(ease) << 24;
  }
  // Running, begun, and a value tween of one float, whatever its ease: the update that most tweens get.
  static constexpr bool RunsAsFloat(uint32_t head) {
    return (head & 0xffffffu) == RunningFloat(Ease::Linear);
  }
};
static_assert(sizeof(TweenRecord) == 64, "one cache line per running tween");
static_assert(offsetof(TweenRecord, begun) == 1 && offsetof(TweenRecord, single) == 2 &&
                  offsetof(TweenRecord, ease) == 3 && std::endian::native == std::endian::little,
              "Head reads state, begun, single and ease as one word");

// Start and end values. Rotation: `to` holds the Euler angles until the start, then both hold quaternions
// (x, y, z, w). LocalRotateAxis: `from` the start quaternion, `to` the degrees and then the axis.
struct TweenEnds {
  Vec4 from{0.0f};
  Vec4 to{0.0f};
};

struct TweenExtras {
  ObjectId target;  // the tween ends silently once this is destroyed; none: never
  TweenKind kind = TweenKind::Value;
  TweenClock clock = TweenClock::Frame;
  bool advanced = false;  // has had an update (it may still be in its delay)
  uint32_t bornTick = 0;  // the frame (or physics step) it was started in, modulo 2^32; it advances from the
                          // next one
  uint32_t bornPass = 0;  // the update pass whose completion callback started it, else 0
  float carry = 0;        // time left over by the tween whose completion started this one
  uint16_t chain = 0;     // completions in a row within one update that led to this tween
  bool deferred = false;  // born in a long chain of instant tweens: waits for the next update
  bool relative = false;
  bool hasFrom = false;
  ObjectId callbackOwner;  // the completion is skipped once this is destroyed; none: never
  ValueSetter set;         // a value tween's of more than one float
  ValueGetter get;
  TweenCallback onComplete;
};

// The parts of one running tween, for setting it up right after its start.
struct TweenSlot {
  TweenRecord* record = nullptr;
  TweenEnds* ends = nullptr;
  TweenExtras* extras = nullptr;
  explicit operator bool() const { return record != nullptr; }
};

// Takes the start values: a value tween's `start` (read through its getter), a transform's own; in relative
// mode `to` becomes start + `to`.
void BeginTween(TweenRecord& r, TweenEnds& ends, const TweenExtras& x, Object* target, Vec4 start);
// Puts the value at eased fraction `e` onto the target transform; at 1 exactly the end value.
void ApplyEnds(TweenKind kind, const TweenEnds& ends, Object* target, float e);

// Puts the end value itself onto the target: start + (end - start) in floats need not come back to the end.
inline void ApplyTweenEnd(TweenRecord& r, const TweenEnds& ends, TweenExtras& x, Object* target) {
  if (r.single) return r.set.Invoke(ends.to.x);
  if (x.kind == TweenKind::Value) return x.set(ends.to);
  ApplyEnds(x.kind, ends, target, 1.0f);
}

// Puts the value at eased fraction `e` onto the target.
inline void ApplyTween(TweenRecord& r, const TweenEnds& ends, TweenExtras& x, Object* target, float e) {
  if (r.single) [[likely]]
    return r.SetFloat(e);
  if (x.kind == TweenKind::Value) return x.set(ends.from + (ends.to - ends.from) * e);
  ApplyEnds(x.kind, ends, target, e);
}

}  // namespace engine
