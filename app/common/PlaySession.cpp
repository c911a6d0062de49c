#include "app/common/PlaySession.h"

#include <algorithm>
#include <cmath>

#include "app/common/ScreenButton.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Application.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/core/MoneyManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TouchManager.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"
#include "game/ui/Panel.h"

namespace {

using State = UIManager::State;

constexpr float kSettleSeconds = 0.5f;  // a screen is looked at this long before its button is tapped
constexpr float kRetrySeconds = 2;      // a tap that changed nothing is tried again after this
constexpr int kHoldFrames = 3;          // a tap's press lasts this many frames
constexpr int kTries = 3;

}  // namespace

PlaySession::PlaySession(engine::Application& app, PlayOptions options)
    : app_(app),
      options_(options),
      ui_(app.GetScene().System<engine::UISystem>()),
      tapper_(ui_),
      steering_(ui_) {}

void PlaySession::Run(RunReport& report) {
  engine::Scene& scene = app_.GetScene();
  while (!done_) {
    Tick(report);
    if (done_) break;
    engine::FrameLoop::Run(scene, options_.frameTime);
    if (running_ && options_.autoplay) driver_.Observe();
    if (afterFrame_) afterFrame_();
  }
  steering_.Lift();
  tapper_.Lift();
  report.SetMoney(MoneyManager::GetMoney());
}

int PlaySession::Frames(float seconds) const {
  return std::max(1, static_cast<int>(std::lround(seconds / options_.frameTime)));
}

void PlaySession::Tick(RunReport& report) {
  const UIManager* ui = UIManager::Default();
  if (!ui) return Stop(report, "the scene has no UIManager");
  const State state = ui->CurState();
  if (state != lastState_) {
    lastState_ = state;
    tap_ = {};
    stateFrames_ = 0;
    steering_.Lift();
  }
  ++stateFrames_;
  if (state != State::Play && stateFrames_ > Frames(options_.screenSeconds))
    return Stop(report, "nothing happened for " + std::to_string(static_cast<int>(options_.screenSeconds)) +
                            " s on screen state " + std::to_string(static_cast<int>(state)));
  switch (state) {
    case State::Play:
      return OnPlay(report);
    case State::Lose:
      if (running_) EndAttempt(report);
      if (!done_) TapButton(report, ui->PanelLose.Get(), "lose", state);
      return;
    case State::Win:
      if (running_) running_ = false, winPending_ = true;
      return TapButton(report, ui->PanelWin.Get(), "win", state);
    case State::Start:
      if (won_ >= options_.levels) {
        done_ = true;
        return;
      }
      return TapButton(report, ui->PanelStart.Get(), "start", state);
    case State::None:
      return;
  }
}

void PlaySession::OnPlay(RunReport& report) {
  if (!running_) BeginAttempt();
  if (stateFrames_ > Frames(options_.attemptSeconds))
    return Stop(report, "level " + std::to_string(level_) + " had no result after " +
                            std::to_string(static_cast<int>(options_.attemptSeconds)) + " s, at " +
                            std::to_string(static_cast<int>(progress_)) + "%");
  const LevelManager* levels = LevelManager::Default();
  if (!levels || !levels->Playing()) return steering_.Lift();
  TouchManager* touch = touch_.Get();
  const MainData* settings = MainData::Default();
  if (!options_.autoplay || !touch || !settings) {
    progress_ = Progress();
    return;
  }
  const float wanted = driver_.Steer(touch->deltaX);
  progress_ = driver_.Progress();
  steering_.Steer(*touch, wanted, settings->SlideRatio(), options_.frameTime);
}

void PlaySession::BeginAttempt() {
  running_ = true;
  progress_ = 0;
  touch_ = app_.GetScene().FindObjectOfType<TouchManager>();
  if (PlayerBase* player = PlayerBase::Default(); player && options_.autoplay)
    driver_.Begin(*player, options_.frameTime);
}

void PlaySession::EndAttempt(RunReport& report) {
  running_ = false;
  AttemptRecord record;
  record.level = level_;
  record.progress = static_cast<int>(progress_);
  Record(report, record);
  if (++attemptsOnLevel_ >= options_.maxAttempts)
    Stop(report, "level " + std::to_string(level_) + " lost " + std::to_string(attemptsOnLevel_) + " times");
}

void PlaySession::Record(RunReport& report, const AttemptRecord& record) {
  report.Add(record);
  if (onAttempt_) onAttempt_(record);
}

void PlaySession::TapButton(RunReport& report, const Panel* panel, const char* screen, State state) {
  const std::string name = std::string("the ") + screen + " screen";
  if (!panel) return Stop(report, name + " is missing");
  if (tap_.holding > 0) {
    if (--tap_.holding == 0) tapper_.Lift(), tap_.waited = 0;
    return;
  }
  if (tap_.waited >= 0) {
    if (++tap_.waited < Frames(kRetrySeconds)) return;
    if (++tap_.tries >= kTries) return Stop(report, "tapping the button of " + name + " changes nothing");
    tap_.waited = -1;
    tap_.settled = 0;
  }
  const bool open = panel->CurState() == Panel::State::Opened && panel->gameObject().ActiveInHierarchy();
  tap_.settled = open ? tap_.settled + 1 : 0;
  if (tap_.settled < Frames(kSettleSeconds)) return;
  const std::optional<engine::Vec2> point = ButtonPoint(ui_, panel->gameObject());
  if (!point) return Stop(report, name + " has no button to tap");
  BeforeTap(report, state);
  tapper_.Press(*point);
  tap_.holding = kHoldFrames;
}

void PlaySession::BeforeTap(RunReport& report, State state) {
  if (state == State::Start && LevelManager::Default()) level_ = LevelManager::Default()->CurrentLevelCount();
  if (state != State::Win || !winPending_) return;
  winPending_ = false;
  Record(report, WinRecord());
  ++won_;
  attemptsOnLevel_ = 0;
}

AttemptRecord PlaySession::WinRecord() const {
  AttemptRecord record;
  record.level = level_;
  record.won = true;
  if (const PlayerBase* player = PlayerBase::Default(); player && player->CollectionSystem())
    record.pieces = static_cast<int>(player->CollectionSystem()->ActivePieces().size());
  if (const Finish* finish = Finish::Default()) {
    record.reward = finish->FinishPieceCount();
    if (const Multiplier* board = finish->CurrentMultiplier()) {
      record.board = true;
      record.factor = board->MultiplierAmount();
    }
  }
  record.money = MoneyManager::GetMoney();
  return record;
}

float PlaySession::Progress() const {
  const PlayerBase* player = PlayerBase::Default();
  const PlayerMovement* movement = player ? player->Movement() : nullptr;
  const engine::SplineFollower* follower = movement ? movement->SplineFollower() : nullptr;
  const engine::SplinePath* path = follower ? follower->Path() : nullptr;
  if (!path || path->Length() <= 0) return progress_;
  return std::clamp(path->NearestDistance(player->transform().Position()) / path->Length() * 100, 0.0f,
                    100.0f);
}

void PlaySession::Stop(RunReport& report, std::string reason) {
  report.Stop(std::move(reason));
  done_ = true;
}
