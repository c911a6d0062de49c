// What each level should be for each simulated player, written down with the levels' designs
// (assets/levels/targets.json, made by the content generator), and the check of a difficulty report
// against it:
//
//   {"attempts": 100, "checkAttempts": 8,
//    "levels": [{"level": 1, "quick": {"winRate": [1, 1]},
//                "steady": {"winRate": [0.9, 1], "x5Share": [0, 0.6], "medianReward": [20, 95]}}]}
//
// Every figure is a range [least, most]; a profile or figure left out is not held to anything. `attempts`
// is what the designer's report plays per level and profile, `checkAttempts` what the test suite plays.
// A share (winRate, x5Share) misses only when its target lies outside what the attempts can tell apart,
// the 95% interval of the measured share; so few attempts catch a level that went far off, many catch
// less. medianReward is held to its range as measured.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/common/DifficultyReport.h"

struct TargetRange {
  double least = 0;
  double most = 0;
};

struct ProfileTargets {
  std::optional<TargetRange> winRate;
  std::optional<TargetRange> x5Share;
  std::optional<TargetRange> medianReward;
};

struct LevelTargets {
  int level = 0;
  std::map<std::string, ProfileTargets> profiles;
};

struct TargetFile {
  int attempts = 100;
  int checkAttempts = 8;
  std::vector<LevelTargets> levels;
  std::string error;  // why the file could not be read; empty when it was

  const LevelTargets* Find(int level) const;
};

TargetFile ReadTargets(const std::filesystem::path& file);
// One line per figure that misses, naming the level, the profile and the figure; levels and profiles the
// report does not hold are not checked.
std::vector<std::string> CheckTargets(const TargetFile& targets, const DifficultyReport& report);
