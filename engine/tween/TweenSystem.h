// The tweens of one scene, as a frame facility: frame-clock tweens advance by the scaled frame time in the
// frame's tween phase, physics-clock tweens by the fixed step in each physics step.
//
// Records live in a pool (vectors by slot, handed out by a SlotPool; TweenRecord.h says which part holds
// what); each clock keeps a list of record indices in start order, so when two tweens drive the same value
// the later one is applied last. An ended record stays in its list, marked, until the end of that clock's
// next pass, and only then returns to the free list: a tween started in a completion callback never shares a
// slot with an entry still being walked.
//
// Time: a tween started at scene time T ends at T + delay + duration. A tween started during a frame (or a
// physics step) first advances in the next one, by that one's time, as a routine's wait would.
// A chain loses no time: a tween started from a completion callback, while the update runs, is advanced in
// that same update by the time the finished tween had left over. Chains of instant tweens are cut after a
// few dozen links per update (the rest go on in the next update), so a loop of zero-length tweens cannot
// hang.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/SlotPool.h"
#include "engine/time/FrameSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Scene;

class TweenSystem final : public FrameSystem {
 public:
  bool TakesPart(FramePhase phase) const override {
    return phase == FramePhase::PhysicsTweens || phase == FramePhase::FrameTweens;
  }
  explicit TweenSystem(Scene& scene);

  void PhysicsTweens(float step) override { Update(TweenClock::Physics, step); }
  void FrameTweens(float deltaTime) override { Update(TweenClock::Frame, deltaTime); }

  // The system of the scene `owner` lives in (the current scene for assets and for no owner); none without
  // any scene.
  static TweenSystem* For(const Object* owner);

  // Starts a tween of `kind` on `target`, ending at `to` after `duration` seconds; a frame-clock tween with
  // the default ease until the handle says otherwise. The tween functions (Tweens.h) fill in the rest.
  Tween Start(TweenKind kind, const Object* target, Vec4 to, float duration);
  // The parts behind a handle, none once that tween has ended.
  TweenSlot Find(const Tween& tween);

  // Ends every running tween of `target` without completion callbacks; returns how many.
  int KillTweensOf(const Object& target);
  int RunningCount() const { return running_; }
  // Grows the pool so that this many tweens run without an allocation.
  void Reserve(size_t count);

  // Moves a tween that has not been updated yet to the physics clock.
  void MoveToPhysicsClock(const Tween& tween);
  void Kill(const Tween& tween);

 private:
  std::vector<uint32_t>& ListOf(TweenClock clock) { return clock == TweenClock::Physics ? physics_ : frame_; }
  void Update(TweenClock clock, float step);
  // The tweens of `list` from passPosition_ on. `Fresh`: this pass's tick is later than every earlier
  // pass's of its clock, so every tween that has begun is due.
  template <bool Fresh>
  void Walk(const std::vector<uint32_t>& list, uint32_t tick, float step, double now);
  // A running float's update is due and its target is there; `trusted`: a count of released ids at which
  // every target was.
  template <bool Fresh>
  bool Ready(uint32_t index, uint32_t tick, uint64_t trusted) const;
  // Every update but that of a running float (Walk's own).
  void Visit(uint32_t index, TweenRecord& r, uint32_t tick, float step, double now);
  // The first update by `step`, or one still in the delay; `now` is the clock's time after this pass.
  void Advance(uint32_t index, double step, double now);
  bool Begin(uint32_t index, Object* target);
  // An update of a tween that has begun; `r` is its record.
  void Progress(uint32_t index, TweenRecord& r, double now);
  void Fail(uint32_t index, const std::exception& error);
  void Complete(uint32_t index, float leftover);
  void End(uint32_t index);
  void Release(TweenClock clock);
  int64_t Tick(TweenClock clock) const;

  Scene& scene_;
  std::vector<TweenRecord> records_;
  std::vector<TweenEnds> ends_;
  SlotPool<TweenExtras> extras_;  // hands out the slots of all three
  std::vector<uint32_t> frame_;
  std::vector<uint32_t> physics_;
  int running_ = 0;
  int ended_[2] = {0, 0};                         // per clock: ended records not yet released
  double clockTime_[2] = {0, 0};                  // per clock: the steps of all its passes so far
  int64_t lastTick_[2] = {INT64_MIN, INT64_MIN};  // per clock: the tick of its last pass
  // Per clock: the count of released object ids (detail::releasedIds) at the start of its last pass, or
  // kUnseen once a tween of it may have a gone target that no update has ended yet; trusted_: that count
  // before the pass under way.
  static constexpr uint64_t kUnseen = UINT64_MAX;
  uint64_t releasesSeen_[2] = {kUnseen, kUnseen};
  uint64_t trusted_ = kUnseen;
  // Where the run of updates under way stops; 0 once a change may have moved the pool, a list, or the
  // walk's place in its list, so that the walk takes them anew.
  size_t walkEnd_ = 0;

  uint32_t passCount_ = 0;
  uint32_t pass_ = 0;  // the pass under way, 0 between passes
  TweenClock passClock_ = TweenClock::Frame;
  size_t passPosition_ = 0;
  bool inCompletion_ = false;
  float carry_ = 0;
  uint16_t chain_ = 0;
};

}  // namespace engine
