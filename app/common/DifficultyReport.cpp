/*
 * Turns attempt records into figures per level and profile, and prints them as a text table,
 * Markdown tables and JSON. Add counts each attempt into the entry that At finds or makes, works
 * out the spreads, then sorts the entries by level. The printers only read, and they rely on that
 * order to meet all entries of a level side by side. Counts add up over calls while spreads are
 * replaced, so the attempts of one level and profile belong in a single call.
 */
#include "app/common/DifficultyReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

constexpr int kSpotWidth = 5;  // percent of the track per place where runs are lost
constexpr float kTopBoard = 5;

// The format %g drops trailing zeros, so 5 gives "x5" and 1.5 gives "x1.5"; these texts are the
// keys of the boards map.
std::string Factor(float factor) {
  char text[32];
  std::snprintf(text, sizeof text, "x%g", static_cast<double>(factor));
  return text;
}

// Rounds to the nearest whole percent, so a share of 0.996 shows as 100% although not every
// attempt counted.
std::string Percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

std::string Spreads(const Spread& spread) {
  return std::to_string(spread.min) + "/" + std::to_string(spread.median) + "/" + std::to_string(spread.max);
}

// Text longer than the width is kept whole and pushes the rest of its row to the right.
std::string Pad(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The entry of `spots` for that hazard and five percent of the track, added when there is none.
template <class Spot>
Spot& SpotOf(std::vector<Spot>& spots, int progress, const std::string& hazard) {
  // Integer division rounds down to the start of the five: 20 to 24 all give 20, and 25 gives 25.
  const int spot = progress / kSpotWidth * kSpotWidth;
  auto same = [&](const Spot& s) { return s.progress == spot && s.hazard == hazard; };
  if (auto found = std::find_if(spots.begin(), spots.end(), same); found != spots.end()) return *found;
  // The reference points into the vector, and a later addition may move its elements, so callers
  // use it at once and don't keep it.
  Spot& added = spots.emplace_back();
  added.progress = spot;
  added.hazard = hazard;
  return added;
}

// Hits are counted for won and lost attempts alike; after that an attempt goes either to the
// boards or to the losses.
void Count(LevelFigures& figures, const AttemptRecord& attempt) {
  ++figures.attempts;
  for (const HitRecord& hit : attempt.hits) {
    LevelFigures::Cost& cost = figures.piecesLost[hit.hazard];
    ++cost.hits;
    cost.pieces += hit.pieces;
    cost.largest = std::max(cost.largest, hit.pieces);
    LevelFigures::HitSpot& spot = SpotOf(figures.piecesLostAt, hit.progress, hit.hazard);
    ++spot.hits;
    spot.pieces += hit.pieces;
  }
  if (attempt.won) {
    ++figures.won;
    // A win without a board is counted under "none", so the boards add up to the won attempts.
    ++figures.boards[attempt.board ? Factor(attempt.factor) : "none"];
    figures.x5 += attempt.board && attempt.factor >= kTopBoard;
    return;
  }
  // A loss without a named hazard still counts, so the runs in lostTo add up to the lost attempts.
  const std::string hazard = attempt.lostTo.empty() ? "unknown" : attempt.lostTo;
  ++figures.lostTo[hazard];
  ++SpotOf(figures.lostAt, attempt.progress, hazard).runs;
}

nlohmann::ordered_json SpreadJson(const Spread& spread) {
  return {{"min", spread.min},
          {"p25", spread.p25},
          {"median", spread.median},
          {"p75", spread.p75},
          {"max", spread.max}};
}

nlohmann::ordered_json FiguresJson(const LevelFigures& figures) {
  // Made as an explicit array, because a default json value is null: without losses this prints []
  // and keeps the layout fixed.
  nlohmann::ordered_json lostAt = nlohmann::ordered_json::array();
  for (const LevelFigures::Spot& spot : figures.lostAt)
    lostAt.push_back({{"progress", spot.progress}, {"hazard", spot.hazard}, {"runs", spot.runs}});
  nlohmann::ordered_json piecesLostAt = nlohmann::ordered_json::array();
  for (const LevelFigures::HitSpot& spot : figures.piecesLostAt)
    piecesLostAt.push_back(
        {{"progress", spot.progress}, {"hazard", spot.hazard}, {"hits", spot.hits}, {"pieces", spot.pieces}});
  nlohmann::ordered_json piecesLost = nlohmann::ordered_json::object();
  for (const auto& [hazard, cost] : figures.piecesLost)
    piecesLost[hazard] = {{"hits", cost.hits}, {"pieces", cost.pieces}, {"largest", cost.largest}};
  return {{"attempts", figures.attempts},
          {"won", figures.won},
          {"winRate", figures.WinRate()},
          {"x5Share", figures.X5Share()},
          {"pieces", SpreadJson(figures.pieces)},
          {"reward", SpreadJson(figures.reward)},
          {"seconds", SpreadJson(figures.seconds)},
          {"fullAt", SpreadJson(figures.fullAt)},
          {"fullRuns", figures.fullRuns},
          {"boards", figures.boards},
          {"lostTo", figures.lostTo},
          {"lostAt", lostAt},
          {"piecesLost", piecesLost},
          {"piecesLostAt", piecesLostAt}};
}

// "gap 12 (at 20%: 9), triggered sliding 3"
std::string Losses(const LevelFigures& figures) {
  if (figures.lostTo.empty()) return "-";
  std::string text;
  for (const auto& [name, runs] : figures.lostTo) {
    const std::string& hazard = name;  // a lambda may not capture a structured binding in every compiler
    text += (text.empty() ? "" : ", ") + hazard + " " + std::to_string(runs);
    // Add has sorted lostAt by most runs first, so the first match is the place where this hazard
    // ended the most runs. A place with a single run is not worth naming and is left out.
    const auto spot = std::find_if(figures.lostAt.begin(), figures.lostAt.end(),
                                   [&](const LevelFigures::Spot& s) { return s.hazard == hazard; });
    if (spot != figures.lostAt.end() && spot->runs > 1)
      text += " (at " + std::to_string(spot->progress) + "%: " + std::to_string(spot->runs) + ")";
  }
  return text;
}

}  // namespace

// Picks values by index from a sorted copy, without averaging. For the ten values 1 to 10 the last
// index is 9, so the quarters are at indexes 2, 4 and 6: p25 is 3, the median 5 and p75 7. No
// values give all zeros.
Spread Spread::Of(std::vector<int> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t last = values.size() - 1;
  return {values.front(), values[last / 4], values[last / 2], values[last * 3 / 4], values.back()};
}

// The reference lasts until the next call that adds an entry, as the vector may then move its
// elements.
LevelFigures& DifficultyReport::At(int level, const std::string& profile) {
  if (std::find(profiles_.begin(), profiles_.end(), profile) == profiles_.end()) profiles_.push_back(profile);
  for (LevelFigures& figures : figures_)
    if (figures.level == level && figures.profile == profile) return figures;
  LevelFigures& added = figures_.emplace_back();
  added.level = level;
  added.profile = profile;
  return added;
}

void DifficultyReport::Add(const std::string& profile, const std::vector<AttemptRecord>& attempts) {
  struct Finishes {
    std::vector<int> pieces, rewards, seconds, fullAt;
  };
  std::map<int, Finishes> finishes;  // of the won attempts, by level
  for (const AttemptRecord& attempt : attempts) {
    Count(At(attempt.level, profile), attempt);
    // Made even for a level without a win, whose spreads then become all zeros.
    Finishes& finish = finishes[attempt.level];
    // Taken before the test for a win, so lost attempts whose body was once full count too. A
    // negative value means it never was.
    if (attempt.fullAt >= 0) finish.fullAt.push_back(attempt.fullAt);
    if (!attempt.won) continue;
    finish.pieces.push_back(attempt.pieces);
    finish.rewards.push_back(attempt.reward);
    finish.seconds.push_back(static_cast<int>(std::lround(attempt.seconds)));
  }
  for (const auto& [level, finish] : finishes) {
    LevelFigures& figures = At(level, profile);
    figures.pieces = Spread::Of(finish.pieces);
    figures.reward = Spread::Of(finish.rewards);
    figures.seconds = Spread::Of(finish.seconds);
    figures.fullAt = Spread::Of(finish.fullAt);
    // Tells a spread of zeros from no full body at all; the table prints "-" for the latter.
    figures.fullRuns = static_cast<int>(finish.fullAt.size());
  }
  for (LevelFigures& figures : figures_) {
    std::stable_sort(
        figures.lostAt.begin(), figures.lostAt.end(),
        [](const LevelFigures::Spot& a, const LevelFigures::Spot& b) { return a.runs > b.runs; });
    std::stable_sort(figures.piecesLostAt.begin(), figures.piecesLostAt.end(),
                     [](const LevelFigures::HitSpot& a, const LevelFigures::HitSpot& b) {
                       return a.progress < b.progress;
                     });
  }
  // Sorts by level alone, and being stable it keeps the profiles of a level in the order they were
  // added.
  std::stable_sort(figures_.begin(), figures_.end(),
                   [](const LevelFigures& a, const LevelFigures& b) { return a.level < b.level; });
}

const LevelFigures* DifficultyReport::Find(int level, std::string_view profile) const {
  for (const LevelFigures& figures : figures_)
    if (figures.level == level && figures.profile == profile) return &figures;
  return nullptr;
}

std::string DifficultyReport::Table() const {
  std::string text;
  // Levels are numbered from 1, so 0 differs from the first entry's level and its heading gets
  // printed.
  int level = 0;
  for (const LevelFigures& figures : figures_) {
    if (figures.level != level) {
      level = figures.level;
      text += "level " + std::to_string(level) + "\n  " + Pad("profile", 9) + Pad("won", 10) +
              Pad("pieces", 10) + Pad("x5", 6) + Pad("reward", 12) + Pad("seconds", 10) + Pad("full at", 10) +
              Pad("pieces lost", 14) + "lost to\n";
    }
    int lost = 0, largest = 0;
    for (const auto& [hazard, cost] : figures.piecesLost)
      lost += cost.pieces, largest = std::max(largest, cost.largest);
    const std::string won = std::to_string(figures.won) + "/" + std::to_string(figures.attempts);
    // Per attempt, and the most one hit took.
    char perAttempt[48];
    // With 14 pieces lost in 100 attempts and at most 3 in one hit this gives "0.1 (3)". Without
    // attempts it gives 0.0 instead of dividing by zero.
    std::snprintf(perAttempt, sizeof perAttempt, "%.1f (%d)",
                  figures.attempts ? double(lost) / figures.attempts : 0.0, largest);
    text += "  " + Pad(figures.profile, 9) + Pad(won, 10) + Pad(Spreads(figures.pieces), 10) +
            Pad(Percent(figures.X5Share()), 6) + Pad(Spreads(figures.reward), 12) +
            Pad(Spreads(figures.seconds), 10) + Pad(figures.fullRuns ? Spreads(figures.fullAt) : "-", 10) +
            Pad(perAttempt, 14) + Losses(figures) + "\n";
  }
  return text;
}

std::string DifficultyReport::Overview() const {
  std::vector<int> levels;
  // Comparing with the last level alone is enough to avoid duplicates, since entries of a level
  // are neighbours.
  for (const LevelFigures& figures : figures_)
    if (levels.empty() || levels.back() != figures.level) levels.push_back(figures.level);
  std::string header = "| profile |", rule = "|---|";
  for (int level : levels) header += " L" + std::to_string(level) + " |", rule += "---|";
  // Builds one table, taking the cell text from the function passed in. A profile that never ran a
  // level gets "-", so the columns stay in line.
  auto block = [&](const std::string& title, auto figure) {
    std::string text = title + "\n\n" + header + "\n" + rule + "\n";
    for (const std::string& profile : profiles_) {
      text += "| " + profile + " |";
      for (int level : levels) {
        const LevelFigures* figures = Find(level, profile);
        text += ' ';
        text += figures ? figure(*figures) : std::string("-");
        text += " |";
      }
      text += "\n";
    }
    return text + "\n";
  };
  return block("win rate", [](const LevelFigures& f) { return Percent(f.WinRate()); }) +
         block("median reward", [](const LevelFigures& f) { return std::to_string(f.reward.median); }) +
         block("share of x5", [](const LevelFigures& f) { return Percent(f.X5Share()); });
}

std::string DifficultyReport::Json() const {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const LevelFigures& figures : figures_) {
    // Opens a new level object when the level changes. The test for empty comes first, as there is
    // no last element to read before that.
    if (levels.empty() || levels.back()["level"] != figures.level)
      levels.push_back({{"level", figures.level}, {"profiles", nlohmann::ordered_json::object()}});
    levels.back()["profiles"][figures.profile] = FiguresJson(figures);
  }
  const nlohmann::ordered_json report{{"format", 1},
                                      {"seed", settings_.seed},
                                      {"repeat", settings_.repeat},
                                      {"frameTime", settings_.frameTime},
                                      {"profiles", profiles_},
                                      {"levels", levels}};
  return report.dump(2) + "\n";
}
