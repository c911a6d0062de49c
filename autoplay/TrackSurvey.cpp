// The track objects the autoplay driver knows, each gathered in Survey as a kind of TrackThing:
//   Obstacle           Obstacle   the body's pieces must miss its colliders
//   Breakage           Gap        the core must not run onto it on the ground
//   Part               Item       the pieces touch it for the pieces it adds
//   JumpPlate          JumpPlate  the core touches it on the ground, to take off
//   BarrierTransition  (any kind) the collider under it gets a long record, whose cycle foretells its motion
// Nothing else on the track needs steering (BarrierActivator, Finish, FinishBrik, Multiplier). A new track
// object the player must steer for gets a TrackThing, a Gather here and a case in AutoplayDriver::Replan.
#include "autoplay/TrackSurvey.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "game/body/Part.h"
#include "game/track/BarrierTransition.h"
#include "game/track/Breakage.h"
#include "game/track/JumpPlate.h"
#include "game/track/Obstacle.h"

namespace {

constexpr float kStill = 1e-5f;
constexpr int kRecordWindows = 90;   // prediction windows a barrier's long record holds (nine seconds)
constexpr int kEstimateEvery = 30;   // frames between two looks for a barrier's period
constexpr float kSampleSpacing = 1;  // units between the path samples that place the entries

bool Same(const engine::Mat4& a, const engine::Mat4& b) {
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      if (std::abs(a[column][row] - b[column][row]) > kStill) return false;
  return true;
}

template <class T>
void Gather(engine::GameObject& level, std::vector<T*>& found) {
  found.clear();
  level.GetComponentsInChildren<T>(found);
}

}  // namespace

void TrackSurvey::Survey(engine::GameObject& level, const engine::SplinePath& path, int window,
                         int bucketFrames) {
  Clear();
  window_ = std::clamp(window, 1, kHistory - 1);
  samples_.Take(path, kSampleSpacing);
  bucketFrames_ = std::max(bucketFrames, 1);
  std::vector<engine::Collider*> colliders;
  auto addAll = [&](TrackThing kind, engine::Component& component, Part* item) {
    colliders.clear();
    component.gameObject().GetComponents<engine::Collider>(colliders);
    for (engine::Collider* collider : colliders) Add(kind, *collider, item, path);
  };
  std::vector<Obstacle*> obstacles;
  Gather(level, obstacles);
  for (Obstacle* obstacle : obstacles) addAll(TrackThing::Obstacle, *obstacle, nullptr);
  std::vector<Breakage*> gaps;
  Gather(level, gaps);
  for (Breakage* gap : gaps) addAll(TrackThing::Gap, *gap, nullptr);
  std::vector<Part*> items;
  Gather(level, items);
  for (Part* item : items) addAll(TrackThing::Item, *item, item);
  std::vector<JumpPlate*> plates;
  Gather(level, plates);
  for (JumpPlate* plate : plates) addAll(TrackThing::JumpPlate, *plate, nullptr);
  SortByDistance();
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].motion >= 0) barriers_.push_back(i);
  Observe(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

// Through their indices, as an entry with its rings is too big to move about; equal distances keep the order
// of the search.
void TrackSurvey::SortByDistance() {
  std::vector<size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return entries_[a].frame.distance < entries_[b].frame.distance;
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries_.size());
  for (size_t index : order) sorted.push_back(std::move(entries_[index]));
  entries_ = std::move(sorted);
}

void TrackSurvey::Add(TrackThing kind, engine::Collider& collider, Part* item,
                      const engine::SplinePath& path) {
  Entry entry;
  entry.kind = kind;
  entry.collider = &collider;
  entry.standing = &collider;
  entry.transform = &collider.transform();
  entry.item = item;
  entry.value = item ? static_cast<float>(item->addedCount) : 0;
  const engine::Vec3 centre =
      engine::Place(collider.LocalShape(), collider.transform().WorldMatrix()).Bounds().Centre();
  entry.frame = TrackFrame::At(path, samples_.NearestDistance(centre));
  if (collider.GetComponentInParent<Wrenfold::BarrierTransitions::BarrierTransition>()) {
    entry.motion = static_cast<int>(motions_.size());
    motions_.emplace_back(kRecordWindows * window_);
  }
  entries_.push_back(entry);
}

void TrackSurvey::Clear() {
  entries_.clear();
  motions_.clear();
  barriers_.clear();
  frames_ = 0;
  first_ = end_ = 0;
}

const engine::Mat4& TrackSurvey::Recorded(const Entry& entry, int framesAgo) const {
  const int newest = entry.recorded - 1;
  const int index = std::max(newest - framesAgo, 0);
  return entry.history[index % kHistory];
}

void TrackSurvey::Observe(float from, float to) {
  first_ = Seek(first_, from);
  end_ = Seek(end_, to);
  const size_t first = first_, end = end_;
  for (size_t index : barriers_) {
    if (index >= first && index < end) continue;
    if (const engine::Transform* transform = Watched(entries_[index]))
      motions_[static_cast<size_t>(entries_[index].motion)].Add(transform->WorldMatrix());
  }
  const int bucket = static_cast<int>((frames_ / bucketFrames_) % kEnvelopeBuckets);
  const bool freshBucket = frames_ % bucketFrames_ == 0;
  for (size_t i = first; i < end; ++i) Observe(entries_[i], bucket, freshBucket);
  ++frames_;
}

[[gnu::always_inline]] inline void TrackSurvey::Observe(Entry& entry, int bucket, bool freshBucket) {
  if (freshBucket) entry.bucketUsed[bucket] = false;
  const engine::Transform* watched = Watched(entry);
  if (!watched) return;
  const engine::Transform& transform = *watched;
  const uint64_t stamp = transform.ChangeStamp();
  // A pose unchanged for a whole ring already fills it: nothing to write, nothing moving, and only a long
  // record needs the pose itself (the stamp grows with any change since it was last read). Its counts stay:
  // a ring of one pose reads the same from any slot.
  if (stamp == entry.stamp && entry.settled >= kHistory) {
    if (entry.motion >= 0) motions_[static_cast<size_t>(entry.motion)].Add(transform.WorldMatrix());
    return;
  }
  entry.settled = stamp == entry.stamp ? entry.settled + 1 : 0;
  entry.stamp = stamp;
  ++entry.recorded;
  MotionRecord* motion = entry.motion >= 0 ? &motions_[static_cast<size_t>(entry.motion)] : nullptr;
  if (entry.settled >= kHistory) {
    entry.moving = false;
    if (motion) motion->Add(transform.WorldMatrix());
    return;
  }
  const engine::Mat4& world = transform.WorldMatrix();
  entry.history[(entry.recorded - 1) % kHistory] = world;
  entry.planKnown = false;
  entry.moving = entry.recorded > window_ && !Same(world, Recorded(entry, window_));
  if (motion) {
    motion->Add(world);
    if (entry.moving && frames_ % kEstimateEvery == 0) motion->Estimate();
  }
  // Only hazards are planned against with their envelope; a moving item or plate needs none.
  if (!entry.moving || entry.kind == TrackThing::Item || entry.kind == TrackThing::JumpPlate) return;
  // The pose of the frame before, unchanged, already went into this part of the envelope.
  const bool again = entry.settled > 0 && entry.bounded == frames_ - 1 && !freshBucket;
  entry.bounded = frames_;
  if (again) return;
  const TrackBox bounds =
      Footprint::BoundsOf(engine::Place(entry.standing->LocalShape(), world), entry.frame);
  entry.buckets[bucket] = entry.bucketUsed[bucket] ? TrackBox::Union(entry.buckets[bucket], bounds) : bounds;
  entry.bucketUsed[bucket] = true;
}

size_t TrackSurvey::FirstFrom(float distance) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), distance,
                             [](const Entry& entry, float d) { return entry.frame.distance < d; });
  return static_cast<size_t>(it - entries_.begin());
}

size_t TrackSurvey::Seek(size_t index, float distance) const {
  index = std::min(index, entries_.size());
  while (index > 0 && !(entries_[index - 1].frame.distance < distance)) --index;
  while (index < entries_.size() && entries_[index].frame.distance < distance) ++index;
  return index;
}

bool TrackSurvey::Live(const Entry& entry) const {
  const engine::Collider* collider = entry.collider.Get();
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  if (entry.kind != TrackThing::Item) return true;
  const Part* item = entry.item.Get();
  return item && !item->Activated();
}

bool TrackSurvey::Foreseen(const Entry& entry) const {
  return !entry.moving || (entry.motion >= 0 && motions_[static_cast<size_t>(entry.motion)].Period() > 0);
}

bool TrackSurvey::Forecast(const Entry& entry, int count, Footprint& plan, engine::Mat4* poses) const {
  engine::Mat4 world = Recorded(entry, 0);
  // A barrier resting at the end of its cycle still has the cycle ahead of it.
  const MotionRecord* motion = entry.motion >= 0 ? &motions_[static_cast<size_t>(entry.motion)] : nullptr;
  if (motion && motion->Period() == 0) motion = nullptr;
  if (!entry.moving && !motion) {
    if (!entry.planKnown) {
      entry.settledPlan = PlanAt(entry, world);
      // A ring that is not full yet may still be written with a new pose.
      entry.planKnown = entry.settled >= kHistory;
    }
    plan = entry.settledPlan;
    return true;
  }
  // The last window's change, applied once per window ahead where no seen cycle gives the pose: worked out
  // only when one is needed.
  engine::Mat4 step;
  int stepped = -1;  // windows ahead that `world` is, once the change is known
  for (int k = 0; k < count; ++k) {
    if (motion && motion->Ahead(k * window_, poses[k])) continue;
    if (stepped < 0) {
      step = entry.moving && count > 1 ? world * glm::inverse(Recorded(entry, window_)) : engine::Mat4(1);
      stepped = 0;
    }
    for (; stepped < k; ++stepped) world = step * world;
    poses[k] = world;
  }
  return false;
}

Footprint TrackSurvey::PlanNow(const Entry& entry) const {
  Footprint plan;
  engine::Mat4 pose;
  return Forecast(entry, 1, plan, &pose) ? plan : PlanAt(entry, pose);
}

Footprint TrackSurvey::PlanAt(const Entry& entry, const engine::Mat4& pose) {
  const engine::Collider& collider = *entry.collider.Get();
  return Footprint::Of(engine::Place(collider.LocalShape(), pose), entry.frame);
}

bool TrackSurvey::Envelope(const Entry& entry, TrackBox& envelope) const {
  bool any = false;
  for (int i = 0; i < kEnvelopeBuckets; ++i) {
    if (!entry.bucketUsed[i]) continue;
    envelope = any ? TrackBox::Union(envelope, entry.buckets[i]) : entry.buckets[i];
    any = true;
  }
  return any;
}
