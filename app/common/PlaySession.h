// A headless run of the game: the autopilot plays it frame by frame at a fixed frame time, and the session
// counts what happens. It goes on until the wanted number of levels is won (the last win's NEXT is tapped
// too, so that the progress is stored), restarting lost levels up to a number of attempts, and reports every
// attempt the moment it ends. With repeats it plays each level that many times, won or lost, before the
// next; it may start at a given level, and it may play as a simulated person rather than as the driver. A
// screen or a level that gets stuck stops the run with the reason.
#pragma once

#include <functional>
#include <string>

#include "app/common/RunReport.h"
#include "autoplay/AutoPilot.h"

namespace engine {
class Application;
}

struct PlayOptions {
  int levels = 1;
  bool autoplay = false;                   // steer with the driver; otherwise the player runs straight
  int maxAttempts = 5;                     // lost attempts at one level before the run gives up
  int repeat = 0;                          // attempts at each level, won or lost; 0: until it is won
  int startLevel = 0;                      // the level to begin with, as the screens number it; 0: the save's
  const PlayerProfile* profile = nullptr;  // the simulated person who steers; none: the driver
  uint64_t playerSeed = 1;                 // the person's own random numbers
  float frameTime = 1.0f / 60;
  float attemptSeconds = 240;  // of play before an attempt counts as stuck
  float screenSeconds = 30;    // on one screen before the run counts as stuck
};

class PlaySession final : private AutoPilot::Listener {
 public:
  using AttemptHandler = std::function<void(const AttemptRecord&)>;

  PlaySession(engine::Application& app, PlayOptions options);

  // Told of every attempt the moment it ends.
  void OnAttempt(AttemptHandler handler) { onAttempt_ = std::move(handler); }
  // Called after every frame (the headless app passes the log on there).
  void AfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
  // Runs until the levels are won or the run stops; fills `report`.
  void Run(RunReport& report);

 private:
  bool BeforeTap(UIManager::State state) override;
  void OnRunStarted() override { playFrames_ = 0, fullAt_ = -1; }
  void NoteFullBody();
  bool BeforeStart();
  void Select(int level);
  void OnRunEnded(bool won) override;

  int Frames(float seconds) const;
  bool Stuck();
  void Record(AttemptRecord record);
  AttemptRecord WinRecord() const;
  void Stop(std::string reason);

  engine::Application& app_;
  PlayOptions options_;
  AutoPilot pilot_;
  RunReport* report_ = nullptr;
  AttemptHandler onAttempt_;
  std::function<void()> afterFrame_;
  bool done_ = false;
  bool winPending_ = false;
  int level_ = 0;
  int attemptsOnLevel_ = 0;
  int won_ = 0;
  int attempts_ = 0;
  int playFrames_ = 0;  // of the attempt under way
  int fullAt_ = -1;     // percent of the track where its body first had every piece
  int firstLevel_ = 0;
};
