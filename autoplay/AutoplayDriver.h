// The autoplay driver: looks ahead along the level's spline and picks the sideways position the player should
// be steered to, going for items and jump plates and keeping the body clear of obstacles, moving barriers and
// gaps.
//
// Each plan measures the body (BodyGauge), lays the next seconds out as a grid of lanes by time samples (one
// sample per prediction window of TrackSurvey), costs every cell from the track objects there at that time,
// and lets LanePlanner find the cheapest line. Between plans it steers along the line found; it plans anew
// when the line is five samples old (one, near a motion without a known cycle) and when the body gains or
// loses a piece, takes off or lands. The answer is the steering value in [-1, 1] that a drag should reach;
// it accounts for the gap between where the steering points and where the smoothed follow actually puts the
// player on curves.
#pragma once

#include <array>

#include "autoplay/BodyGauge.h"
#include "autoplay/LanePlanner.h"
#include "autoplay/PathCursor.h"
#include "autoplay/TrackSurvey.h"
#include "engine/core/Ref.h"

class PlayerBase;
namespace engine {
class SplinePath;
}

class AutoplayDriver {
 public:
  struct Costs {
    float hit = 1000;     // a body piece meets an obstacle
    float fall = 100000;  // the player meets a gap
    float risk = 30;      // ground a moving barrier covered lately
    float item = 12;      // per piece an item adds (a reward)
    float plate = 60;     // a jump plate (a reward)
    float edge = 0.3f;    // per sample at the track's edge, less towards the middle
  };

  static constexpr float kLookAhead = 3.2f;   // seconds
  static constexpr float kLateralSpeed = 15;  // units per second the line may move sideways

  // How many seconds of track a plan reaches; a person looks less far ahead than the driver does.
  void SetLookAhead(float seconds) { lookAhead_ = seconds; }
  void SetCosts(const Costs& costs) { costs_ = costs; }
  // How fast a planned line may move sideways: no faster than the finger can steer.
  void SetLateralSpeed(float unitsPerSecond) { lateralSpeed_ = unitsPerSecond; }
  // More room kept beside every hazard, in steering units, by whoever cannot aim to the pixel.
  void SetSideRoom(float steering) { sideRoom_ = steering; }
  // Seconds by which the timing of a move past a moving barrier may be off; the driver's own is exact.
  void SetTimingSpread(float seconds) { timingSeconds_ = seconds; }
  // Takes the survey of the level that was just built; once per attempt.
  void Begin(PlayerBase& player, float frameTime);
  // The steering value to reach now; `steering` is where it stands. Returns `steering` while not running.
  // `ahead` seconds from now on asks for the value the plan wants then: a person acts late on what they saw,
  // and what they saw was where to be a reaction time later.
  float Steer(float steering, float ahead = 0);
  // How far along the track the player is, in percent.
  float Progress() const { return cursor_.Percent(); }
  const TrackSurvey& Survey() const { return survey_; }
  // Records the poses of this frame; call after every frame of the attempt.
  void Observe();

 private:
  // A range of lanes, empty by default.
  struct Lanes {
    int first = LanePlanner::kLanes;
    int last = -1;
  };

  bool Stale() const;
  float PlannedOffset(int framesAhead) const;
  bool Airborne() const;
  // How far ahead of the player a plan reaches.
  float Reach() const;
  void Replan(engine::Vec3 player);
  // A reward in the lanes where one of the boxes touches the entry as the body passes it. These two say
  // whether the entry reaches the plan at all: along the track, where it is foreseen to be or where it went
  // lately meets the ground the body sweeps.
  bool CostItem(const TrackSurvey::Entry& entry, const TrackBox& body, const TrackBox* parts, int count,
                float reward);
  bool CostHazard(const TrackSurvey::Entry& entry, const TrackBox& body, float cost);
  void SpreadHit(int sample, uint32_t lanes, float cost);
  void CostEdges();
  // The lanes in which `box` may reach `target`; the body is surely clear of it in every other lane.
  Lanes LanesReaching(const TrackBox& target, const TrackBox& box) const;
  TrackBox SampleBox(const TrackBox& body, int sample) const;
  int SamplesUntil(float distance, const TrackBox& body) const;

  engine::Ref<PlayerBase> player_;
  engine::Ref<engine::SplinePath> path_;
  PathCursor cursor_;
  TrackSurvey survey_;
  BodyGauge body_;
  LanePlanner planner_;
  Costs costs_;
  std::array<engine::Mat4, LanePlanner::kMaxSamples> poses_{};
  float lookAhead_ = kLookAhead;
  float timingSeconds_ = 0;
  float sideRoom_ = 0;
  float lateralSpeed_ = kLateralSpeed;
  int timingSpread_ = 0;  // samples
  float sampleTime_ = 0.1f;
  float halfWidth_ = 2.5f;
  float distance_ = 0;
  float speed_ = 0;
  float bias_ = 0;
  int window_ = 6;  // frames per time sample
  bool planned_ = false;
  int sincePlan_ = 0;  // frames since the last plan
  // What the last plan depended on.
  int plannedPieces_ = 0;
  bool plannedAirborne_ = false;
  bool unforeseen_ = false;
};
