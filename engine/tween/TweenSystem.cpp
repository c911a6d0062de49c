#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Steps of a float clock do not add up to a duration exactly; this close counts as there.
constexpr double kTolerance = 1e-5;
// Completions in a row within one update before the next link waits for the next update.
constexpr uint16_t kMaxChain = 32;
// How many slots ahead a pass asks for a record's cache line: about a memory latency of updates.
constexpr size_t kPrefetchAhead = 12;

float NonNegative(float seconds) {
  return seconds > 0.0f ? seconds : 0.0f;
}

// Restores the completion context on the way out, also when a callback throws.
struct CompletionScope {
  bool& inCompletion;
  float& carry;
  uint16_t& chain;
  bool savedIn = inCompletion;
  float savedCarry = carry;
  uint16_t savedChain = chain;
  ~CompletionScope() {
    inCompletion = savedIn;
    carry = savedCarry;
    chain = savedChain;
  }
};

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) {}

TweenSystem* TweenSystem::For(const Object* owner) {
  Scene* scene = nullptr;
  if (const auto* component = dynamic_cast<const Component*>(owner)) {
    scene = component->gameObject().GetScene();
  } else if (const auto* object = dynamic_cast<const GameObject*>(owner)) {
    scene = object->GetScene();
  }
  if (!scene) scene = Scene::Current();
  return scene ? &scene->System<TweenSystem>() : nullptr;
}

Tween TweenSystem::Start(TweenKind kind, const Object* target, Vec4 to, float duration) {
  bool grew = false;
  const uint32_t index = extras_.Add(&grew);
  if (grew) {
    records_.emplace_back();
    ends_.emplace_back();
  }
  TweenRecord& r = records_[index];
  r = TweenRecord{};
  r.state = TweenState::Running;
  ends_[index] = {Vec4(0.0f), to};
  r.duration = NonNegative(duration);
  r.limit = r.duration - kTolerance;
  TweenExtras& x = extras_[index];
  x.target = target ? target->Id() : ObjectId{};
  x.kind = kind;
  x.clock = TweenClock::Frame;
  x.advanced = false;
  x.bornTick = static_cast<uint32_t>(Tick(TweenClock::Frame));
  x.bornPass = 0;
  x.carry = 0;
  x.chain = 0;
  x.deferred = false;
  x.relative = false;
  x.hasFrom = false;
  x.callbackOwner = {};
  if (inCompletion_) {
    x.bornPass = pass_;
    x.carry = carry_;
    x.chain = chain_;
    x.deferred = chain_ > kMaxChain;
  }
  frame_.push_back(index);
  ++running_;
  walkEnd_ = 0;
  return Tween(this, index, extras_.Generation(index));
}

TweenSlot TweenSystem::Find(const Tween& tween) {
  if (tween.system_ != this || tween.index_ >= records_.size()) return {};
  const uint32_t i = tween.index_;
  if (extras_.Generation(i) != tween.generation_ || records_[i].state != TweenState::Running) return {};
  return {&records_[i], &ends_[i], &extras_[i]};
}

int TweenSystem::KillTweensOf(const Object& target) {
  const ObjectId id = target.Id();
  int count = 0;
  for (uint32_t i = 0; i < records_.size(); ++i) {
    if (records_[i].state == TweenState::Running && id && extras_[i].target == id) {
      End(i);
      ++count;
    }
  }
  return count;
}

void TweenSystem::Reserve(size_t count) {
  walkEnd_ = 0;
  records_.reserve(count);
  ends_.reserve(count);
  extras_.Reserve(count);
  frame_.reserve(count);
  physics_.reserve(count);
}

void TweenSystem::MoveToPhysicsClock(const Tween& tween) {
  TweenExtras* x = Find(tween).extras;
  if (!x || x->advanced || x->clock == TweenClock::Physics) return;
  const auto found = std::find(frame_.rbegin(), frame_.rend(), tween.index_);
  if (found == frame_.rend()) return;
  const size_t position = static_cast<size_t>(frame_.rend() - found) - 1;
  frame_.erase(frame_.begin() + static_cast<std::ptrdiff_t>(position));
  if (pass_ && passClock_ == TweenClock::Frame && position < passPosition_) --passPosition_;
  x->clock = TweenClock::Physics;
  x->bornTick = static_cast<uint32_t>(Tick(TweenClock::Physics));
  physics_.push_back(tween.index_);
  walkEnd_ = 0;
  // Its target was alive at its start, which may lie before the physics clock's last pass.
  releasesSeen_[static_cast<int>(TweenClock::Physics)] = kUnseen;
}

void TweenSystem::Kill(const Tween& tween) {
  if (Find(tween)) End(tween.index_);
}

int64_t TweenSystem::Tick(TweenClock clock) const {
  const Clock& c = scene_.GetClock();
  return clock == TweenClock::Physics ? c.physicsStepCount : c.frameCount;
}

[[gnu::always_inline]] inline void TweenSystem::Progress(uint32_t index, TweenRecord& r, double now) {
  const ObjectId id = extras_[index].target;
  Object* target = nullptr;
  if (id) {
    target = Object::Find(id);
    if (!target) return End(index);
  }
  const double elapsed = now - r.time;
  if (elapsed < r.limit) {
    ApplyTween(r, ends_[index], extras_[index], target,
               EaseInRange<true>(r.GetEase(), static_cast<float>(elapsed) / r.duration));
    return;
  }
  const float leftover = static_cast<float>(std::max(0.0, elapsed - r.duration));
  ApplyTweenEnd(r, ends_[index], extras_[index], target);
  if (records_[index].state == TweenState::Running) Complete(index, leftover);
}

void TweenSystem::Update(TweenClock clock, float step) {
  std::vector<uint32_t>& list = ListOf(clock);
  const int c = static_cast<int>(clock);
  const int64_t tick = Tick(clock);
  const double now = (clockTime_[c] += step);
  const bool fresh = tick > lastTick_[c];
  lastTick_[c] = tick;
  if (list.empty()) return;  // nothing to walk, end or release
  if (++passCount_ == 0) ++passCount_;
  pass_ = passCount_;
  passClock_ = clock;
  // Every begun tween of this clock was seen with its target alive in its last pass, or has begun since:
  // while no object has gone since then, no target has. A count that has moved on never comes back.
  trusted_ = releasesSeen_[c];
  releasesSeen_[c] = detail::releasedIds;
  // A tween whose setter, getter or completion throws stops there, and the pass goes on with the next one.
  // The handler sits outside the walk: a handler around every tween's update would make each call in it
  // slow in the browser build, whose exceptions go through JavaScript.
  for (passPosition_ = 0; passPosition_ < list.size(); ++passPosition_) {
    try {
      if (fresh) {
        Walk<true>(list, static_cast<uint32_t>(tick), step, now);
      } else {
        Walk<false>(list, static_cast<uint32_t>(tick), step, now);
      }
    } catch (const std::exception& error) {
      Fail(list[passPosition_], error);
    }
  }
  pass_ = 0;
  walkEnd_ = 0;
  if (ended_[c] > 0) Release(clock);
}

namespace {

// The update of a begun single float short of its end; false leaves the update to Visit.
[[gnu::always_inline]] inline bool StepFloat(TweenRecord& r, Ease ease, double now) {
  const double elapsed = now - r.time;
  if (!(elapsed < r.limit)) [[unlikely]]
    return false;
  r.SetFloat(EaseInRange<true>(ease, static_cast<float>(elapsed) / r.duration));
  return true;
}

constexpr uint32_t kDefaultFloat = TweenRecord::RunningFloat(kDefaultEase);

}  // namespace

// A running float, the update most tweens get, is done here; it reads the record and writes nothing to it,
// so a frame of running tweens leaves their cache lines clean. The pool and the list stay where they are
// until a setter starts or moves a tween, which ends the run of updates at hand (walkEnd_); the next run
// takes them anew. The default ease is told apart with the same compare, so its curve is inline.
template <bool Fresh>
[[gnu::noinline]] void TweenSystem::Walk(const std::vector<uint32_t>& list, uint32_t tick, float step,
                                         double now) {
  const uint64_t trusted = trusted_;
  while (passPosition_ < list.size()) {
    const uint32_t* const order = list.data();
    TweenRecord* const records = records_.data();
    walkEnd_ = list.size();
    size_t i = passPosition_;
    do {
      passPosition_ = i;
      const uint32_t index = order[i];
      TweenRecord& r = records[index];
      // Tweens started one after another sit side by side: ask for the record some slots ahead (a hint that
      // cannot fault, so it may point past the pool).
      __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&r) +
                                                       kPrefetchAhead * sizeof(TweenRecord)));
      const uint32_t head = r.Head();
      if (head == kDefaultFloat) [[likely]] {
        if (Ready<Fresh>(index, tick, trusted) && StepFloat(r, kDefaultEase, now)) [[likely]]
          continue;
      } else if (TweenRecord::RunsAsFloat(head) && Ready<Fresh>(index, tick, trusted) &&
                 StepFloat(r, r.GetEase(), now)) {
        continue;
      }
      Visit(index, r, tick, step, now);
    } while (++i < walkEnd_);
    ++passPosition_;
  }
}

template <bool Fresh>
[[gnu::always_inline]] inline bool TweenSystem::Ready(uint32_t index, uint32_t tick, uint64_t trusted) const {
  if (!Fresh && static_cast<int32_t>(tick - extras_[index].bornTick) <= 0) return false;
  if (detail::releasedIds == trusted) [[likely]]
    return true;
  return !Object::IsGone(extras_[index].target);
}

// Inline in the walk, as Progress is in it: a call for each update of the game's transform tweens would cost
// them more than it saves the walk's floats.
[[gnu::always_inline]] inline void TweenSystem::Visit(uint32_t index, TweenRecord& r, uint32_t tick,
                                                      float step, double now) {
  const TweenExtras& x = extras_[index];
  const bool due = static_cast<int32_t>(tick - x.bornTick) > 0;
  if (r.state != TweenState::Running) return;
  if (r.begun && due) {  // it has begun, so it was born before this pass
    Progress(index, r, now);
  } else if (!x.advanced && x.bornPass == pass_) {
    // Born in this pass, from a completion callback: it goes on with the time the last one left over.
    if (!x.deferred) Advance(index, x.carry, now);
  } else if (due) {
    Advance(index, step, now);
  } else if (Object::IsGone(x.target)) {
    // Its next update ends it; until then every pass tests every target.
    releasesSeen_[static_cast<int>(passClock_)] = kUnseen;
  }
}

void TweenSystem::Advance(uint32_t index, double step, double now) {
  TweenRecord& r = records_[index];
  TweenExtras& x = extras_[index];
  double elapsed = x.advanced ? now - r.time : r.time + step;
  x.advanced = true;
  if (x.target && !Object::Find(x.target)) return End(index);
  if (elapsed < -kTolerance) {  // still in its delay
    r.time = now - elapsed;
    return;
  }
  r.time = now - std::max(elapsed, 0.0);
  if (Begin(index, Object::Find(x.target)))
    Progress(index, records_[index], now);  // the getter may grow the pool
}

void TweenSystem::Fail(uint32_t index, const std::exception& error) {
  Log::Error(std::string("A tween stopped on an error: ") + error.what());
  if (records_[index].state == TweenState::Running) End(index);
}

// Takes the start values; false when the getter ended the tween.
bool TweenSystem::Begin(uint32_t index, Object* target) {
  records_[index].begun = true;
  Vec4 start{0.0f};
  if (extras_[index].kind == TweenKind::Value) {
    start = extras_[index].hasFrom ? ends_[index].from : extras_[index].get();
    if (records_[index].state != TweenState::Running) return false;
  }
  BeginTween(records_[index], ends_[index], extras_[index], target, start);
  return true;
}

void TweenSystem::Complete(uint32_t index, float leftover) {
  TweenExtras& x = extras_[index];
  const bool targetGone = x.target && !Object::Find(x.target);
  TweenCallback callback = std::move(x.onComplete);
  const ObjectId owner = x.callbackOwner;
  const uint16_t chain = x.chain;
  End(index);
  if (targetGone || !callback || (owner && !Object::Find(owner))) return;
  CompletionScope scope{inCompletion_, carry_, chain_};
  inCompletion_ = pass_ != 0;
  carry_ = leftover;
  chain_ = static_cast<uint16_t>(chain + 1);
  callback();
}

void TweenSystem::End(uint32_t index) {
  TweenRecord& r = records_[index];
  r.state = TweenState::Ended;
  extras_.Retire(index);
  --running_;
  ++ended_[static_cast<int>(extras_[index].clock)];
}

void TweenSystem::Release(TweenClock clock) {
  walkEnd_ = 0;
  std::vector<uint32_t>& list = ListOf(clock);
  size_t kept = 0;
  for (const uint32_t index : list) {
    TweenRecord& r = records_[index];
    if (r.state == TweenState::Ended) {
      r.set.Reset();
      extras_[index].set.Reset();
      extras_[index].get.Reset();
      extras_[index].onComplete.Reset();
      r.state = TweenState::Free;
      extras_.Free(index);
    } else {
      list[kept++] = index;
    }
  }
  list.resize(kept);
  ended_[static_cast<int>(clock)] = 0;
}

}  // namespace engine
