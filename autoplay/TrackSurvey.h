// What lies on the track of the running level, as the autoplay driver sees it: every obstacle, gap, item and
// jump plate with its trigger colliders, placed along the spline, and how each collider has been moving.
//
// The survey is taken once per attempt (it allocates then, never per frame). Every frame, Observe records the
// world matrix of each collider near the player in a short ring, and that of each barrier collider in a long
// one (MotionRecord); the driver's window reaches far enough ahead that an entry's rings are full by the
// time it is planned against. Prediction of a barrier whose cycle has been seen whole repeats the cycle.
// Otherwise it assumes that a moving collider keeps the motion of the last window (a tenth of a second): the
// window's rigid change is applied again once per window ahead, which is exact for a spin and good for a
// slide or a swing until it turns. Because such turns are not foreseen, each moving collider also keeps an
// envelope: the ground it covered over the last few seconds, which the driver treats as risky ground rather
// than as a hit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "autoplay/Footprint.h"
#include "autoplay/MotionRecord.h"
#include "autoplay/PathSamples.h"
#include "autoplay/TrackFrame.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Part;
namespace engine {
class Collider;
class GameObject;
class SplinePath;
class Transform;
}  // namespace engine

enum class TrackThing { Obstacle, Gap, Item, JumpPlate };

class TrackSurvey {
 public:
  static constexpr int kHistory = 16;
  static constexpr int kEnvelopeBuckets = 4;

  struct Entry {
    TrackThing kind = TrackThing::Obstacle;
    engine::Ref<engine::Collider> collider;
    // The collider and its transform, read only while the collider's id stands: Observe asks every frame.
    const engine::Collider* standing = nullptr;
    const engine::Transform* transform = nullptr;
    engine::Ref<Part> item;
    float value = 0;  // the pieces an item adds
    TrackFrame frame;
    bool moving = false;
    int motion = -1;  // its long record, for a barrier's collider
    std::array<engine::Mat4, kHistory> history{};
    int recorded = 0;
    uint64_t stamp = ~uint64_t{0};  // the collider's transform change stamp when last recorded
    int settled = 0;                // frames since the stamp last changed
    std::array<TrackBox, kEnvelopeBuckets> buckets{};
    std::array<bool, kEnvelopeBuckets> bucketUsed{};
    int64_t bounded = -2;  // the last frame whose pose went into the envelope
    // The ground plan of a pose that has filled the whole ring, worked out on first use.
    mutable Footprint settledPlan;
    mutable bool planKnown = false;
  };

  // `window` frames make one prediction step; `bucketFrames` frames one part of the envelope.
  void Survey(engine::GameObject& level, const engine::SplinePath& path, int window, int bucketFrames);
  void Clear();
  // Records this frame's poses of the entries from `from` to `to` along the track, and the long records of
  // all barriers; call once per frame after the frame ran.
  void Observe(float from, float to);

  // Entries in order of distance along the track.
  const std::vector<Entry>& Entries() const { return entries_; }
  // The first entry whose distance is at least `distance`.
  size_t FirstFrom(float distance) const;
  bool Live(const Entry& entry) const;
  // Whether the entry's motion is known ahead: it stands still or repeats a cycle that has been seen.
  bool Foreseen(const Entry& entry) const;
  int Window() const { return window_; }

  // Whether the entry's ground plan is the same at every step ahead, and then that plan in `plan`; otherwise
  // its world matrices now (step 0) and up to `count` - 1 windows ahead go into `poses`.
  bool Forecast(const Entry& entry, int count, Footprint& plan, engine::Mat4* poses) const;
  // The entry's ground plan now.
  Footprint PlanNow(const Entry& entry) const;
  // Its ground plan at a pose of its collider.
  static Footprint PlanAt(const Entry& entry, const engine::Mat4& pose);
  // The ground a moving entry covered lately; false when it has not moved.
  bool Envelope(const Entry& entry, TrackBox& envelope) const;

 private:
  void Add(TrackThing kind, engine::Collider& collider, Part* item, const engine::SplinePath& path);
  void SortByDistance();
  static const engine::Transform* Watched(const Entry& entry) {
    return engine::Object::IsGone(entry.collider.Id()) ? nullptr : entry.transform;
  }
  const engine::Mat4& Recorded(const Entry& entry, int framesAgo) const;
  void Observe(Entry& entry, int bucket, bool freshBucket);
  // FirstFrom(distance), searched from `index` on: the watched stretch moves a little per frame.
  size_t Seek(size_t index, float distance) const;

  std::vector<Entry> entries_;
  std::vector<MotionRecord> motions_;
  std::vector<size_t> barriers_;  // the entries with a long record
  PathSamples samples_;
  int window_ = 6;
  int bucketFrames_ = 60;
  int64_t frames_ = 0;
  size_t first_ = 0;  // the watched stretch of the last frame
  size_t end_ = 0;
};
