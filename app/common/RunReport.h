// What a headless run reports: one line per attempt at a level, then a summary line, and the same as JSON.
//   level 3: won, 14 pieces, board x2, reward 28, money 151
//   level 4: lost at 61%
//   summary: 8 of 8 levels won in 10 attempts, money 1234
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AttemptRecord {
  int level = 0;  // the level's number as the screens show it
  bool won = false;
  int pieces = 0;
  bool board = false;  // whether a multiplier board was reached
  float factor = 0;    // that board's factor
  int reward = 0;
  int money = 0;     // after the reward was credited
  int progress = 0;  // percent of the track covered when lost
};

struct RunSettings {
  uint64_t seed = 1;
  int levels = 1;
  bool autoplay = false;
  float frameTime = 1.0f / 60;
  int maxAttempts = 5;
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
  bool Complete() const { return stopped_.empty() && Won() >= settings_.levels; }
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
