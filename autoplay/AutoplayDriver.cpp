#include "autoplay/AutoplayDriver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"

namespace {

constexpr float kPredictionWindow = 0.1f;     // seconds per time sample
constexpr float kEnvelopeBucket = 1.0f;       // seconds per part of a barrier's envelope
constexpr float kSideReach = 12;              // how far from its centre an object may still reach the body
constexpr float kBiasFollow = 0.1f;           // per frame, towards the measured steering offset
constexpr engine::Vec2 kMargin{0.2f, 0.15f};  // room kept between the body and a hazard
constexpr float kTouchInset = 0.05f;          // an item must be touched, not grazed
constexpr float kWarmUp = 4;                  // seconds an entry is watched before it is planned against
constexpr int kForeseenWindows = 5;           // prediction windows a plan holds for
constexpr int kUnforeseenWindows = 1;         // ... when a motion it planned against has no known cycle
constexpr int kBodyCheckFrames = 3;           // frames between two counts of the seated pieces

}  // namespace

void AutoplayDriver::Begin(PlayerBase& player, float frameTime) {
  player_ = &player;
  PlayerMovement* movement = player.Movement();
  engine::SplineFollower* follower = movement ? movement->SplineFollower() : nullptr;
  path_ = follower ? follower->Path() : nullptr;
  const int window = std::max(1, static_cast<int>(std::lround(kPredictionWindow / frameTime)));
  sampleTime_ = static_cast<float>(window) * frameTime;
  timingSpread_ = static_cast<int>(std::lround(timingSeconds_ / sampleTime_));
  window_ = window;
  planned_ = false;
  cursor_.Reset(path_.Get());
  halfWidth_ = MainData::Default() ? MainData::Default()->SplineWidth() : 2.5f;
  bias_ = 0;
  distance_ = 0;
  speed_ = 0;
  body_.Attach(player);
  engine::GameObject* level = LevelManager::Default() ? &LevelManager::Default()->gameObject()
                                                      : &player.transform().Root().gameObject();
  const int bucket = std::max(1, static_cast<int>(std::lround(kEnvelopeBucket / frameTime)));
  if (const engine::SplinePath* path = path_.Get())
    survey_.Survey(*level, *path, window, bucket);
  else
    survey_.Clear();
}

// Behind the player only what may still reach the body; ahead the planned stretch and enough more that the
// survey has seen every entry move for a while (its rings and envelope full) before it is planned against.
void AutoplayDriver::Observe() {
  const float ahead = speed_ * (lookAhead_ + kWarmUp) + 2 * kSideReach;
  survey_.Observe(distance_ - 2 * kSideReach, distance_ + ahead);
}

float AutoplayDriver::Steer(float steering, float ahead) {
  PlayerBase* player = player_.Get();
  const engine::SplinePath* path = path_.Get();
  PlayerMovement* movement = player ? player->Movement() : nullptr;
  const engine::SplineFollower* follower = movement ? movement->SplineFollower() : nullptr;
  if (!path || !follower) return steering;
  const engine::Vec3 position = player->transform().Position();
  distance_ = cursor_.Update(position);
  speed_ = follower->FollowSpeed();
  if (speed_ <= 0) return steering;
  // On curves the smoothed follow puts the player off the line the steering points at: learn that offset.
  const float offset = cursor_.Frame().Local(position).y;
  bias_ += kBiasFollow * ((offset - steering * halfWidth_) - bias_);
  if (Stale()) Replan(position);
  const float wanted =
      PlannedOffset(static_cast<int>(std::lround(ahead / sampleTime_ * static_cast<float>(window_))));
  ++sincePlan_;
  return std::clamp((wanted - bias_) / halfWidth_, -1.0f, 1.0f);
}

// A plan holds while the world it was made for stands: no more time passed than its motions can be trusted
// for, the body kept its pieces and it neither took off nor landed. What comes into reach meanwhile is at
// the far end of the plan and waits for the next one.
bool AutoplayDriver::Stale() const {
  if (!planned_) return true;
  const int trusted = unforeseen_ ? kUnforeseenWindows : kForeseenWindows;
  if (sincePlan_ >= trusted * window_ || Airborne() != plannedAirborne_) return true;
  return sincePlan_ % kBodyCheckFrames == 0 && body_.SeatedCount() != plannedPieces_;
}

// The plan's lane a tenth of a second or less from now (or from `framesAhead` on): as the plan ages, its
// next sample comes nearer.
float AutoplayDriver::PlannedOffset(int framesAhead) const {
  const int sample = std::min(1 + (sincePlan_ + framesAhead) / window_, planner_.Samples() - 1);
  return planner_.LaneOffset(planner_.PathLane(sample));
}

bool AutoplayDriver::Airborne() const {
  return !player_->Movement()->MoveY();
}

float AutoplayDriver::Reach() const {
  return speed_ * sampleTime_ * static_cast<float>(planner_.Samples());
}

void AutoplayDriver::Replan(engine::Vec3 position) {
  const TrackFrame& frame = cursor_.Frame();
  const engine::Vec3 local = frame.Local(position);
  body_.Measure(frame, local);
  const int samples =
      std::min(LanePlanner::kMaxSamples, static_cast<int>(std::ceil(lookAhead_ / sampleTime_)) + 1);
  const float laneWidth = 2 * halfWidth_ / (LanePlanner::kLanes - 1);
  planner_.Reset(samples, halfWidth_, static_cast<int>(std::ceil(lateralSpeed_ * sampleTime_ / laneWidth)));
  CostEdges();
  const bool airborne = Airborne();
  plannedAirborne_ = airborne;
  const std::vector<TrackSurvey::Entry>& entries = survey_.Entries();
  const size_t end = survey_.FirstFrom(distance_ + Reach() + kSideReach);
  plannedPieces_ = body_.SeatedCount();
  unforeseen_ = false;
  for (size_t i = survey_.FirstFrom(distance_ - kSideReach); i < end; ++i) {
    const TrackSurvey::Entry& entry = entries[i];
    if (!survey_.Live(entry)) continue;
    bool reaches = false;
    switch (entry.kind) {
      case TrackThing::Obstacle:
        reaches = body_.HasPieces() && CostHazard(entry, body_.Pieces(), costs_.hit);
        break;
      case TrackThing::Gap:
        reaches = !airborne && CostHazard(entry, body_.Core(), costs_.fall);
        break;
      case TrackThing::Item:
        reaches =
            CostItem(entry, body_.Pieces(), &body_.Piece(0), body_.PieceCount(), costs_.item * entry.value);
        break;
      case TrackThing::JumpPlate:
        reaches = !airborne && CostItem(entry, body_.Core(), &body_.Core(), 1, costs_.plate);
        break;
    }
    // What the plan does not reach cannot make it stale, however it moves.
    unforeseen_ = unforeseen_ || (reaches && !survey_.Foreseen(entry));
  }
  planner_.Plan(local.y);
  planned_ = true;
  sincePlan_ = 0;
}

TrackBox AutoplayDriver::SampleBox(const TrackBox& body, int sample) const {
  const float step = speed_ * sampleTime_;
  // Each sample stands for a window of time: the body sweeps half a step to either side of it.
  return body.Moved({distance_ + step * static_cast<float>(sample), 0})
      .Grown({step * 0.5f + kMargin.x, kMargin.y + sideRoom_ * halfWidth_});
}

// How many samples, from now on, start before `distance` along the track: the body of a later one is past
// everything that lies before it.
int AutoplayDriver::SamplesUntil(float distance, const TrackBox& body) const {
  const float step = speed_ * sampleTime_;
  const float first = SampleBox(body, 0).min.x;
  return std::max(1, static_cast<int>(std::floor((distance - first) / step)) + 2);
}

// The same in every sample: one row, set where a sum onto Reset's zeros would give the same.
void AutoplayDriver::CostEdges() {
  std::array<float, LanePlanner::kLanes> edges;
  for (int lane = 0; lane < LanePlanner::kLanes; ++lane) {
    const float share = planner_.LaneOffset(lane) / halfWidth_;
    edges[lane] = costs_.edge * share * share;
  }
  planner_.StartLater(edges);
}

bool AutoplayDriver::CostItem(const TrackSurvey::Entry& entry, const TrackBox& body, const TrackBox* parts,
                              int count, float reward) {
  const TrackBox item = survey_.PlanNow(entry).Bounds();
  const float bodyMiddle = (body.min.x + body.max.x) * 0.5f;
  const float ahead = (item.min.x + item.max.x) * 0.5f - (distance_ + bodyMiddle);
  const int sample = static_cast<int>(std::lround(ahead / (speed_ * sampleTime_)));
  if (sample < 1 || sample >= planner_.Samples()) return false;
  // Along the track the body sweeps right through the item; across it a part must touch it: each part that
  // reaches the item's height touches it from a range of lane offsets.
  uint32_t touched = 0;  // a bit per lane
  for (int i = 0; i < count; ++i) {
    if (parts[i].high < item.low || item.high < parts[i].low) continue;
    const float least = item.min.y - parts[i].max.y + kTouchInset;
    const float most = item.max.y - parts[i].min.y - kTouchInset;
    if (!(least <= most)) continue;
    const int first = planner_.FirstLaneFrom(least), last = planner_.LastLaneTo(most);
    if (first <= last) touched |= (~0u << first) & ~(~0u << last << 1);
  }
  for (; touched != 0; touched &= touched - 1) planner_.Add(sample, std::countr_zero(touched), -reward);
  return true;
}

bool AutoplayDriver::CostHazard(const TrackSurvey::Entry& entry, const TrackBox& body, float cost) {
  const int samples = std::min(planner_.Samples(), SamplesUntil(entry.frame.distance + kSideReach, body));
  if (samples <= 1) return false;  // the body is past all of it from the plan's first sample on
  Footprint plan;
  const bool still = survey_.Forecast(entry, samples, plan, poses_.data());
  TrackBox envelope;
  const bool risky = survey_.Envelope(entry, envelope);
  const Footprint envelopePlan = risky ? Footprint::Of(envelope) : Footprint{};
  // Every sample's box has the same width and height: the sweeps are made for the first and serve them all.
  const float* offsets = planner_.LaneOffsets();
  std::optional<Sweep> risks;
  if (risky)
    risks.emplace(envelopePlan, envelopePlan.SeparatingAxes(), SampleBox(body, 1), offsets,
                  LanePlanner::kLanes);
  // A plan that stands still has the same bounds and sweep at every sample; a moving one is worked out only
  // at the samples where it may come near the body along the track.
  const engine::Shape shape = entry.collider->LocalShape();
  TrackBox bounds = still ? plan.Bounds() : TrackBox{};
  std::optional<Sweep> hits;
  bool reached = false;
  for (int sample = 1; sample < samples; ++sample) {
    const TrackBox box = SampleBox(body, sample);
    bool near = false;
    if (still) {
      near = bounds.min.x <= box.max.x && box.min.x <= bounds.max.x;
    } else if (const engine::Vec2 along = Footprint::AlongTrack(shape, poses_[sample], entry.frame);
               along.x <= box.max.x && box.min.x <= along.y) {
      plan = TrackSurvey::PlanAt(entry, poses_[sample]);
      bounds = plan.Bounds(), hits.reset();
      near = bounds.min.x <= box.max.x && box.min.x <= bounds.max.x;
    }
    const bool nearEnvelope = risky && envelope.min.x <= box.max.x && box.min.x <= envelope.max.x;
    reached = reached || near || nearEnvelope;
    // The lanes only move the box across the track: out of a plan's height in one, out of it in all.
    const Lanes hit = near && plan.SharesHeight(box) ? LanesReaching(bounds, box) : Lanes{};
    const Lanes risk =
        nearEnvelope && envelopePlan.SharesHeight(box) ? LanesReaching(envelope, box) : Lanes{};
    if (hit.first > hit.last && risk.first > risk.last) continue;
    if (hit.first <= hit.last && !hits)
      hits.emplace(plan, plan.SeparatingAxes(), box, offsets, LanePlanner::kLanes);
    const uint32_t hitLanes = hits ? hits->Overlapping(box, hit.first, hit.last) : 0;
    const uint32_t riskLanes = risks ? risks->Overlapping(box, risk.first, risk.last) : 0;
    // A lane the plan itself meets takes the hit, not the risk.
    for (uint32_t lanes = hitLanes | riskLanes; lanes != 0; lanes &= lanes - 1) {
      const int lane = std::countr_zero(lanes);
      planner_.Add(sample, lane, hitLanes >> lane & 1 ? cost : costs_.risk);
    }
    if (!still && timingSpread_ > 0) SpreadHit(sample, hitLanes, cost);
  }
  return reached;
}

// Whoever cannot time a moving barrier to the frame keeps out of its lanes a little before and after it.
void AutoplayDriver::SpreadHit(int sample, uint32_t lanes, float cost) {
  const int first = std::max(1, sample - timingSpread_),
            last = std::min(planner_.Samples() - 1, sample + timingSpread_);
  for (int at = first; at <= last; ++at)
    for (uint32_t left = at == sample ? 0 : lanes; left != 0; left &= left - 1)
      planner_.Add(at, std::countr_zero(left), cost);
}

// Across the track the overlap test agrees with the bounds; a lane to spare on either side keeps rounding
// from ever dropping a lane the test would have hit.
AutoplayDriver::Lanes AutoplayDriver::LanesReaching(const TrackBox& target, const TrackBox& box) const {
  return {std::max(planner_.NearestLane(target.min.y - box.max.y) - 1, 0),
          std::min(planner_.NearestLane(target.max.y - box.min.y) + 1, LanePlanner::kLanes - 1)};
}
