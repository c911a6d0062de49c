// What a headless run reports: one line per attempt at a level, then a summary line, and the same as JSON
// (which also says what cost pieces and which hazard ended a lost attempt).
//   level 3: won, 14 pieces, board x2, reward 28, money 151
//   level 4: lost at 61%
//   summary: 8 of 8 levels won in 10 attempts, money 1234
// A run that repeats each level a number of times counts attempts instead:
//   summary: 8 levels, 100 attempts each: 731 of 800 won, money 61234
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pieces a hazard knocked off the body at once.
struct HitRecord {
  std::string hazard;  // its kind, as HazardName gives it
  int pieces = 0;
  int progress = 0;  // percent of the track
};

struct AttemptRecord {
  int level = 0;  // the level's number as the screens show it
  bool won = false;
  int pieces = 0;
  bool board = false;  // whether a multiplier board was reached
  float factor = 0;    // that board's factor
  int reward = 0;
  int money = 0;       // after the reward was credited
  int progress = 0;    // percent of the track covered when lost
  float seconds = 0;   // from the start button to the end of the run
  int fullAt = -1;     // percent of the track where the body first had every piece; -1: never
  std::string lostTo;  // the kind of hazard that ended a lost attempt; empty when none is known
  std::vector<HitRecord> hits;
};

struct RunSettings {
  uint64_t seed = 1;
  int levels = 1;
  bool autoplay = false;
  float frameTime = 1.0f / 60;
  int maxAttempts = 5;
  int repeat = 0;       // attempts at each level, won or lost; 0: play each until it is won
  int startLevel = 0;   // the first level played; 0: the save's
  std::string profile;  // the simulated player; empty: the autoplay driver itself
};

class RunReport {
 public:
  explicit RunReport(RunSettings settings) : settings_(settings) {}

  void Add(const AttemptRecord& attempt) { attempts_.push_back(attempt); }
  // Why the run ended before its levels were won; empty when it did not.
  void Stop(std::string reason) { stopped_ = std::move(reason); }
  void SetMoney(int money) { money_ = money; }

  const std::vector<AttemptRecord>& Attempts() const { return attempts_; }
  int Won() const;
  // Every level won, or with repeats every attempt played.
  bool Complete() const;
  const RunSettings& Settings() const { return settings_; }
  const std::string& Stopped() const { return stopped_; }

  static std::string Line(const AttemptRecord& attempt);
  std::string SummaryLine() const;
  // Every line, each ending with a newline.
  std::string Text() const;
  std::string Json() const;

 private:
  RunSettings settings_;
  std::vector<AttemptRecord> attempts_;
  std::string stopped_;
  int money_ = 0;
};
