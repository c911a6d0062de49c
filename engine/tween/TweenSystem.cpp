#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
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
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  TweenRecord& r = records_[index];
  const uint32_t generation = r.generation;
  r = TweenRecord{};
  r.generation = generation;
  r.state = TweenState::Running;
  r.kind = kind;
  r.target = target ? target->Id() : ObjectId{};
  r.to = to;
  r.duration = NonNegative(duration);
  r.bornTick = Tick(TweenClock::Frame);
  if (inCompletion_) {
    r.bornPass = pass_;
    r.carry = carry_;
    r.chain = chain_;
    r.deferred = chain_ > kMaxChain;
  }
  frame_.push_back(index);
  ++running_;
  return Tween(this, index, generation);
}

TweenRecord* TweenSystem::Find(const Tween& tween) {
  if (tween.system_ != this || tween.index_ >= records_.size()) return nullptr;
  TweenRecord& r = records_[tween.index_];
  return r.generation == tween.generation_ && r.state == TweenState::Running ? &r : nullptr;
}

int TweenSystem::KillTweensOf(const Object& target) {
  const ObjectId id = target.Id();
  int count = 0;
  for (uint32_t i = 0; i < records_.size(); ++i) {
    if (records_[i].state == TweenState::Running && id && records_[i].target == id) {
      End(i);
      ++count;
    }
  }
  return count;
}

void TweenSystem::Reserve(size_t count) {
  records_.reserve(count);
  free_.reserve(count);
  frame_.reserve(count);
  physics_.reserve(count);
}

void TweenSystem::MoveToPhysicsClock(const Tween& tween) {
  TweenRecord* r = Find(tween);
  if (!r || r->advanced || r->clock == TweenClock::Physics) return;
  const auto found = std::find(frame_.rbegin(), frame_.rend(), tween.index_);
  if (found == frame_.rend()) return;
  const size_t position = static_cast<size_t>(frame_.rend() - found) - 1;
  frame_.erase(frame_.begin() + static_cast<std::ptrdiff_t>(position));
  if (pass_ && passClock_ == TweenClock::Frame && position < passPosition_) --passPosition_;
  r->clock = TweenClock::Physics;
  r->bornTick = Tick(TweenClock::Physics);
  physics_.push_back(tween.index_);
}

void TweenSystem::Kill(const Tween& tween) {
  if (Find(tween)) End(tween.index_);
}

int64_t TweenSystem::Tick(TweenClock clock) const {
  const Clock& c = scene_.GetClock();
  return clock == TweenClock::Physics ? c.physicsStepCount : c.frameCount;
}

void TweenSystem::Update(TweenClock clock, float step) {
  std::vector<uint32_t>& list = ListOf(clock);
  if (++passCount_ == 0) ++passCount_;
  pass_ = passCount_;
  passClock_ = clock;
  const int64_t tick = Tick(clock);
  for (passPosition_ = 0; passPosition_ < list.size(); ++passPosition_) {
    const uint32_t index = list[passPosition_];
    const TweenRecord& r = records_[index];
    if (r.state != TweenState::Running) continue;
    if (r.bornPass == pass_) {
      if (!r.deferred) Advance(index, r.carry);
    } else if (r.bornTick < tick) {
      Advance(index, step);
    }
  }
  pass_ = 0;
  if (ended_[static_cast<int>(clock)] > 0) Release(clock);
}

void TweenSystem::Advance(uint32_t index, float step) {
  TweenRecord* r = &records_[index];
  r->advanced = true;
  Object* target = nullptr;
  if (r->target) {
    target = Object::Find(r->target);
    if (!target) return End(index);
  }
  if (r->delay > 0.0f) {
    if (step < r->delay - kTolerance) {
      r->delay -= step;
      return;
    }
    step = NonNegative(step - r->delay);
    r->delay = 0.0f;
  }
  try {
    if (!r->begun) {
      r->begun = true;
      r->Begin(target);
      r = &records_[index];
      if (r->state != TweenState::Running) return;
    }
    r->elapsed += step;
    const bool done = r->elapsed >= r->duration - kTolerance;
    const float fraction = done ? 1.0f : static_cast<float>(r->elapsed / r->duration);
    const float leftover = static_cast<float>(std::max(0.0, r->elapsed - r->duration));
    r->Apply(target, EaseAt(r->ease, fraction));
    if (done && records_[index].state == TweenState::Running) Complete(index, leftover);
  } catch (const std::exception& error) {
    Log::Error(std::string("A tween stopped on an error: ") + error.what());
    if (records_[index].state == TweenState::Running) End(index);
  }
}

void TweenSystem::Complete(uint32_t index, float leftover) {
  TweenRecord& r = records_[index];
  const bool targetGone = r.target && !Object::Find(r.target);
  TweenCallback callback = std::move(r.onComplete);
  const ObjectId owner = r.callbackOwner;
  const uint16_t chain = r.chain;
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
  ++r.generation;
  --running_;
  ++ended_[static_cast<int>(r.clock)];
}

void TweenSystem::Release(TweenClock clock) {
  std::vector<uint32_t>& list = ListOf(clock);
  size_t kept = 0;
  for (const uint32_t index : list) {
    TweenRecord& r = records_[index];
    if (r.state == TweenState::Ended) {
      r.set.Reset();
      r.get.Reset();
      r.onComplete.Reset();
      r.state = TweenState::Free;
      free_.push_back(index);
    } else {
      list[kept++] = index;
    }
  }
  list.resize(kept);
  ended_[static_cast<int>(clock)] = 0;
}

}  // namespace engine
