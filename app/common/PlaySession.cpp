/*
 * Drives the game through the autopilot in a loop of fixed frames and turns its callbacks into
 * attempt records. The callbacks choose the level before a start, reset the per-attempt counters,
 * and record a loss when the run ends but a win only when the win screen is about to be tapped.
 * `done_` ends the loop and is not set back, so a session serves one Run.
 */
#include "app/common/PlaySession.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Application.h"
#include "engine/services/Store.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyManager.h"
#include "game/player/PlayerBase.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"

namespace {
using State = UIManager::State;
}  // namespace

PlaySession::PlaySession(engine::Application& app, PlayOptions options)
    : app_(app), options_(options), pilot_(app.GetScene().System<engine::UISystem>(), options.autoplay) {
  pilot_.SetPlayer(options.profile, options.playerSeed);
  pilot_.WatchHazards(true);
}

void PlaySession::Run(RunReport& report) {
  report_ = &report;
  pilot_.SetListener(this);
  engine::Scene& scene = app_.GetScene();
  while (!done_) {
    pilot_.BeforeFrame(options_.frameTime);
    // A callback during BeforeFrame may have ended the run; testing `done_` first keeps a finished
    // run from being reported as stuck.
    if (done_ || Stuck()) break;
    playFrames_ += pilot_.CurrentState() == State::Play;
    engine::FrameLoop::Run(scene, options_.frameTime);
    // A won level changes the store without saving it, and a run can be killed at any moment after.
    if (engine::Store& store = app_.GetStore(); store.Dirty()) store.Save();
    pilot_.AfterFrame();
    NoteFullBody();
    if (afterFrame_) afterFrame_();
  }
  pilot_.SetListener(nullptr);
  report.SetMoney(MoneyManager::GetMoney());
  report_ = nullptr;
}

int PlaySession::Frames(float seconds) const {
  // 30 seconds at 1/60 second a frame are 1800 frames; the limit is at least one frame however
  // short the time.
  return std::max(1, static_cast<int>(std::lround(seconds / options_.frameTime)));
}

bool PlaySession::Stuck() {
  if (!pilot_.Problem().empty()) {
    Stop(pilot_.Problem());
  } else if (pilot_.CurrentState() == State::Play) {
    if (pilot_.FramesInState() > Frames(options_.attemptSeconds))
      Stop("level " + std::to_string(level_) + " had no result after " +
           std::to_string(static_cast<int>(options_.attemptSeconds)) + " s, at " +
           std::to_string(static_cast<int>(pilot_.Progress())) + "%");
  } else if (pilot_.FramesInState() > Frames(options_.screenSeconds)) {
    Stop("nothing happened for " + std::to_string(static_cast<int>(options_.screenSeconds)) +
         " s in game state " + std::to_string(static_cast<int>(pilot_.CurrentState())));
  }
  return done_;
}

bool PlaySession::BeforeTap(State state) {
  if (state == State::Start && !BeforeStart()) return false;
  // The flag makes a win count once, however often this screen is tapped. The record reads the
  // money and the finish as they stand now, not as they were when the run was won.
  if (state == State::Win && winPending_) {
    winPending_ = false;
    Record(WinRecord());
    ++won_;
    attemptsOnLevel_ = 0;
  }
  return true;
}

void PlaySession::NoteFullBody() {
  // Only the first moment counts: once set, the value stays until the next run's start puts it
  // back to -1.
  if (fullAt_ >= 0 || pilot_.CurrentState() != State::Play) return;
  const PlayerBase* player = PlayerBase::Default();
  const PlayerCollectionSystem* body = player ? player->CollectionSystem() : nullptr;
  if (body && body->PlayerReady()) fullAt_ = static_cast<int>(pilot_.Progress());
}

// Picks the level the next attempt plays, or ends the run.
bool PlaySession::BeforeStart() {
  const bool repeating = options_.repeat > 0;
  // With 3 levels and 4 repeats the run ends after 12 attempts, won or lost; without repeats it
  // ends after 3 wins.
  if (repeating ? attempts_ >= options_.levels * options_.repeat : won_ >= options_.levels) {
    done_ = true;
    return false;
  }
  const LevelManager* levels = LevelManager::Default();
  if (!levels) return true;
  if (firstLevel_ == 0)
    firstLevel_ = options_.startLevel > 0 ? options_.startLevel : levels->CurrentLevelCount();
  // The whole-number division holds a level for all its repeats: from level 5 with 3 repeats,
  // attempts 0 to 2 play level 5 and attempts 3 to 5 play level 6.
  const int wanted = repeating ? firstLevel_ + attempts_ / options_.repeat : levels->CurrentLevelCount();
  // Without repeats only the first attempt selects a level; after that the game's own progress
  // decides.
  if (attempts_ == 0 || repeating) Select(attempts_ == 0 ? firstLevel_ : wanted);
  level_ = levels->CurrentLevelCount();
  return true;
}

// The level built on the start screen, as RESTART builds it, with the progress set to it first.
void PlaySession::Select(int level) {
  LevelManager* levels = LevelManager::Default();
  if (levels->CurrentLevelCount() == level) return;
  // Levels count from 1 here but from 0 in the store and in SelectLevel, so level 5 is stored as
  // 4.
  app_.GetStore().Set(LevelManager::PREFS_KEY_LEVEL_ID, level - 1);
  levels->SelectLevel(level - 1, true);
}

void PlaySession::OnRunEnded(bool won) {
  if (won) {
    winPending_ = true;
    return;
  }
  AttemptRecord record;
  record.level = level_;
  record.progress = static_cast<int>(pilot_.Progress());
  if (const std::optional<HazardLog::Hit> fatal = pilot_.Hazards().Fatal())
    record.lostTo = HazardName(fatal->hazard);
  Record(record);
  // The limit holds only without repeats, and a win sets the count back to 0. The loss is recorded
  // before the stop, so the report includes the last attempt.
  if (options_.repeat == 0 && ++attemptsOnLevel_ >= options_.maxAttempts)
    Stop("level " + std::to_string(level_) + " lost " + std::to_string(attemptsOnLevel_) + " times");
}

// Adds what wins and losses have in common. The seconds are game time, frames of play times the
// frame time, not time on the clock. The attempt count raised here is what BeforeStart uses to
// choose the next level or end the run.
void PlaySession::Record(AttemptRecord record) {
  record.seconds = static_cast<float>(playFrames_) * options_.frameTime;
  record.fullAt = fullAt_;
  for (const HazardLog::Hit& hit : pilot_.Hazards().Hits())
    record.hits.push_back({HazardName(hit.hazard), hit.pieces, static_cast<int>(hit.progress)});
  ++attempts_;
  if (report_) report_->Add(record);
  if (onAttempt_) onAttempt_(record);
}

AttemptRecord PlaySession::WinRecord() const {
  AttemptRecord record;
  record.level = level_;
  record.won = true;
  if (const PlayerBase* player = PlayerBase::Default(); player && player->CollectionSystem())
    record.pieces = static_cast<int>(player->CollectionSystem()->ActivePieces().size());
  // Without a finish or a multiplier the fields keep the record's defaults, and `board` tells
  // whether a factor was read.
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

void PlaySession::Stop(std::string reason) {
  if (report_) report_->Stop(std::move(reason));
  done_ = true;
}
