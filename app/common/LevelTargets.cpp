/*
 * Reads the wanted ranges from a JSON file and compares a report's measured figures with them,
 * giving a line of text for each miss. Shares pass through a confidence interval first, so that
 * chance in a few attempts is not taken for a miss, while the median reward is compared directly.
 * A failed read comes back through `error` with the levels read so far still in the list, so
 * callers look at `error` before using the targets.
 */
#include "app/common/LevelTargets.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/WholeFile.h"

namespace {

constexpr double kZ = 1.96;  // the 95% interval

// The Wilson interval of `hits` out of `tries`.
TargetRange Interval(int hits, int tries) {
  // Without tries nothing is known: the whole range 0 to 1 overlaps every target share, and the
  // division by `n` below is avoided.
  if (tries <= 0) return {0, 1};
  const double n = tries, p = hits / n, z2 = kZ * kZ;
  const double middle = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  // 8 hits of 8 give about 0.68 to 1, and 4 of 8 about 0.22 to 0.78. Against a target of 0.9 to 1
  // the first passes and the second misses.
  return {std::max(0.0, middle - half), std::min(1.0, middle + half)};
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

// An absent figure and a malformed one both return nothing; only `error` tells them apart. It is
// left untouched on success, so one check after several calls still sees an earlier failure.
std::optional<TargetRange> ReadRange(const nlohmann::json& profile, const char* figure, std::string& error) {
  if (!profile.contains(figure)) return std::nullopt;
  const nlohmann::json& range = profile[figure];
  if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number() ||
      range[0].get<double>() > range[1].get<double>()) {
    error = std::string(figure) + " is not a range [least, most]";
    return std::nullopt;
  }
  return TargetRange{range[0].get<double>(), range[1].get<double>()};
}

void CheckShare(const std::string& where, const char* figure, const std::optional<TargetRange>& target,
                int hits, int tries, std::vector<std::string>& misses) {
  if (!target) return;
  const TargetRange seen = Interval(hits, tries);
  // Two ranges overlap when each begins no later than the other ends; touching ends count as a
  // hit.
  if (seen.most >= target->least && seen.least <= target->most) return;
  misses.push_back(where + ": " + figure + " " + std::to_string(hits) + " of " + std::to_string(tries) +
                   " (95% " + Number(seen.least) + "-" + Number(seen.most) + ") misses its target " +
                   Number(target->least) + "-" + Number(target->most));
}

}  // namespace

const LevelTargets* TargetFile::Find(int level) const {
  for (const LevelTargets& targets : levels)
    if (targets.level == level) return &targets;
  return nullptr;
}

TargetFile ReadTargets(const std::filesystem::path& file) {
  TargetFile targets;
  auto fail = [&](const std::string& why) {
    targets.error = file.string() + ": " + why;
    return targets;
  };
  std::string text;
  if (engine::ReadWholeFile(file.string(), text) != engine::FileRead::Read) return fail("cannot be read");
  // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
  // fails the next check.
  const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
  if (!data.is_object() || !data.value("levels", nlohmann::json()).is_array())
    return fail("has no level list");
  targets.attempts = data.value("attempts", targets.attempts);
  targets.checkAttempts = data.value("checkAttempts", targets.checkAttempts);
  for (const nlohmann::json& level : data["levels"]) {
    if (!level.is_object() || !level.value("level", nlohmann::json()).is_number_integer())
      return fail("a level without its number");
    LevelTargets& entry = targets.levels.emplace_back();
    entry.level = level["level"].get<int>();
    for (const auto& [profile, figures] : level.items()) {
      // Every other key of a level is taken as a profile's name, so the number and the keys that
      // serve as comments are passed over.
      if (profile == "level" || profile.starts_with("//")) continue;
      std::string error;
      ProfileTargets& wanted = entry.profiles[profile];
      wanted.winRate = ReadRange(figures, "winRate", error);
      wanted.x5Share = ReadRange(figures, "x5Share", error);
      wanted.medianReward = ReadRange(figures, "medianReward", error);
      if (!error.empty()) return fail("level " + std::to_string(entry.level) + ", " + profile + ": " + error);
    }
  }
  return targets;
}

std::vector<std::string> CheckTargets(const TargetFile& targets, const DifficultyReport& report) {
  std::vector<std::string> misses;
  for (const LevelFigures& figures : report.Figures()) {
    const LevelTargets* level = targets.Find(figures.level);
    if (!level) {
      const std::string missing = "level " + std::to_string(figures.level) + " has no targets";
      // A level without targets comes up once per profile in the report; comparing with the last
      // line keeps one message as long as that level's figures follow each other.
      if (misses.empty() || misses.back() != missing) misses.push_back(missing);
      continue;
    }
    const auto wanted = level->profiles.find(figures.profile);
    // A profile without targets is passed over silently, unlike a level without targets, which is
    // a miss.
    if (wanted == level->profiles.end()) continue;
    const std::string where = "level " + std::to_string(figures.level) + ", " + figures.profile;
    const ProfileTargets& target = wanted->second;
    CheckShare(where, "win rate", target.winRate, figures.won, figures.attempts, misses);
    CheckShare(where, "x5 share", target.x5Share, figures.x5, figures.attempts, misses);
    if (const auto& reward = target.medianReward;
        reward && (figures.reward.median < reward->least || figures.reward.median > reward->most))
      misses.push_back(where + ": median reward " + std::to_string(figures.reward.median) +
                       " misses its target " + Number(reward->least) + "-" + Number(reward->most));
  }
  return misses;
}
