/*
 * Plays the game through its touch input: it taps the buttons of the start, win and lose panels
 * and steers while a run is on. BeforeFrame follows the UIManager's state, and a change of state
 * drops a tap in progress and may end or begin a run; AfterFrame lets the driver and the hazard
 * watch see the frame's outcome. In a run the driver picks a sideways position, the person's model
 * reshapes it if a profile is set, and the steering turns it into a drag. Tapping and steering
 * share one pointer, so a state change lifts both.
 */
#include "autoplay/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/ScreenButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TouchManager.h"
#include "game/ui/Panel.h"

namespace {

using State = UIManager::State;

constexpr float kSettleSeconds = 0.5f;  // a screen is looked at this long before its button is tapped
constexpr float kRetrySeconds = 2;      // a tap that changed nothing is tried again after this
constexpr int kHoldFrames = 3;          // a tap's press lasts this many frames
constexpr int kTries = 3;
constexpr float kSideRoom = 0.2f;  // steering units a person keeps beside a hazard, more than the driver

}  // namespace

AutoPilot::AutoPilot(engine::UISystem& ui, bool steer)
    : ui_(ui), steer_(steer), tapper_(ui, kPointer), steering_(ui, kPointer) {}

int AutoPilot::Frames(float seconds) const {
  // At 60 frames a second 0.5 s makes 30 frames; a frame longer than the span still gives 1, so a
  // wait is never zero frames.
  return std::max(1, static_cast<int>(std::lround(seconds / frameTime_)));
}

void AutoPilot::BeforeFrame(float frameTime) {
  frameTime_ = frameTime;
  const UIManager* ui = UIManager::Default();
  if (!ui) {
    problem_ = "the scene has no UIManager";
    return;
  }
  if (ui->CurState() != state_) ChangeState(ui->CurState());
  ++stateFrames_;
  switch (state_) {
    case State::Play:
      return Run();
    case State::Lose:
      return TapButton(ui->PanelLose.Get(), "lose");
    case State::Win:
      return TapButton(ui->PanelWin.Get(), "win");
    case State::Start:
      return TapButton(ui->PanelStart.Get(), "start");
    case State::None:
      return;
  }
}

void AutoPilot::AfterFrame() {
  if (running_ && steer_) driver_.Observe();
  if (running_ && watchHazards_) hazards_.AfterFrame(progress_);
}

void AutoPilot::ChangeState(UIManager::State state) {
  state_ = state;
  tap_ = {};
  stateFrames_ = 0;
  steering_.Lift();
  tapper_.Lift();
  // A run ends on leaving Play, whatever state follows, and a state other than Win is reported as
  // not won.
  if (running_ && state != State::Play) {
    running_ = false;
    if (listener_) listener_->OnRunEnded(state == State::Win);
  }
  if (state != State::Play || running_) return;
  running_ = true;
  progress_ = 0;
  BeginRun();
  if (listener_) listener_->OnRunStarted();
}

// Call it before a run begins: BeginRun seeds the model and fits the driver from these. The count
// starts over, so the same seed gives the attempts the same numbers again.
void AutoPilot::SetPlayer(const PlayerProfile* profile, uint64_t seed) {
  profile_.reset();
  if (profile) profile_ = *profile;
  seed_ = seed;
  runs_ = 0;
}

// Reached only from BeforeFrame by way of ChangeState, after the UIManager was found, hence no
// check on Default() here.
void AutoPilot::BeginRun() {
  const engine::Scene* scene = UIManager::Default()->gameObject().GetScene();
  touch_ = scene ? scene->FindObjectOfType<TouchManager>() : nullptr;
  PlayerBase* player = PlayerBase::Default();
  const PlayerMovement* movement = player ? player->Movement() : nullptr;
  const engine::SplineFollower* follower = movement ? movement->SplineFollower() : nullptr;
  cursor_.Reset(follower ? follower->Path() : nullptr);
  // Each attempt's own numbers: the seed and the attempt's count, mixed far apart.
  const uint64_t attemptSeed = seed_ ^ (0x9e3779b97f4a7c15ull * static_cast<uint64_t>(++runs_));
  if (profile_) model_.Begin(*profile_, attemptSeed, frameTime_);
  FitDriver();
  if (player && steer_) driver_.Begin(*player, frameTime_);
  hazards_.Clear();
  if (const LevelManager* levels = LevelManager::Default(); watchHazards_ && levels && player)
    hazards_.Begin(levels->gameObject(), player->CollectionSystem());
}

// The driver plans as the person can play: as far ahead as they look, with their caution, timing and room,
// no faster sideways than their finger drags. Without a person it plays as itself.
void AutoPilot::FitDriver() {
  driver_.SetLookAhead(profile_ ? profile_->lookAhead : AutoplayDriver::kLookAhead);
  AutoplayDriver::Costs costs;
  if (profile_) costs.risk = profile_->caution;
  driver_.SetCosts(costs);
  driver_.SetTimingSpread(profile_ ? profile_->timing : 0);
  driver_.SetSideRoom(profile_ ? kSideRoom : 0);
  // A drag of the whole width moves the steering by SlideRatio, and the steering spans the track's width.
  const MainData* settings = MainData::Default();
  // A finger at 1.5 widths a second, with a SlideRatio of 2 and a track 4 wide, gives 12, which is
  // then capped at the driver's own top speed.
  const float fingerLine = profile_ && settings
                               ? profile_->fingerSpeed * settings->SlideRatio() * settings->SplineWidth()
                               : AutoplayDriver::kLateralSpeed;
  driver_.SetLateralSpeed(std::min(AutoplayDriver::kLateralSpeed, fingerLine));
  steering_.SetTopSpeed(profile_ ? profile_->fingerSpeed : TouchSteering::kQuickSwipe);
}

void AutoPilot::Run() {
  const LevelManager* levels = LevelManager::Default();
  if (!levels || !levels->Playing()) return steering_.Lift();
  TouchManager* touch = touch_.Get();
  const MainData* settings = MainData::Default();
  if (!steer_ || !touch || !settings) {
    progress_ = TrackProgress();
    return;
  }
  float wanted = driver_.Steer(touch->deltaX, profile_ ? model_.Reaction() : 0);
  if (profile_) wanted = model_.Follow(wanted, touch->deltaX);
  progress_ = driver_.Progress();
  steering_.Steer(*touch, wanted, settings->SlideRatio(), frameTime_);
}

void AutoPilot::TapButton(const Panel* panel, const char* screen) {
  auto fail = [&](const char* what) { problem_ = std::string("the ") + screen + " screen " + what; };
  if (!panel) return fail("is missing");
  if (tap_.holding > 0) {
    // Pressed with holding at 3, the finger stays down for three frames and lifts before the
    // fourth; waited at 0 then starts the wait for an effect.
    if (--tap_.holding == 0) tapper_.Lift(), tap_.waited = 0;
    return;
  }
  if (tap_.waited >= 0) {
    // A tap that works changes the state, and ChangeState resets tap_, so reaching the full wait
    // means the tap did nothing. The panel must settle afresh before the next press.
    if (++tap_.waited < Frames(kRetrySeconds)) return;
    if (++tap_.tries >= kTries) return fail("does not react to its button");
    tap_.waited = -1;
    tap_.settled = 0;
  }
  const bool open = panel->CurState() == Panel::State::Opened && panel->gameObject().ActiveInHierarchy();
  // A panel that is not fully open restarts the count, so the half second must pass in one
  // stretch.
  tap_.settled = open ? tap_.settled + 1 : 0;
  if (tap_.settled < Frames(kSettleSeconds)) return;
  const std::optional<engine::Vec2> point = ButtonPoint(ui_, panel->gameObject());
  if (!point) return fail("has no button to tap");
  // A refusal leaves settled as it is, so the listener is asked again next frame.
  if (listener_ && !listener_->BeforeTap(state_)) return;
  tapper_.Press(*point);
  tap_.holding = kHoldFrames;
}

float AutoPilot::TrackProgress() {
  const PlayerBase* player = PlayerBase::Default();
  // Without a player or a path the last known progress stands.
  if (!player || !cursor_.Path()) return progress_;
  cursor_.Update(player->transform().Position());
  return cursor_.Percent();
}
