/*
 * Turns the recorded attempts of a run into text and JSON. Both forms draw on the same attempts,
 * settings, stop reason and money, and both count wins through Won(), so their totals agree.
 * Text() puts Line() of each attempt before SummaryLine(); Json() does the same with AttemptJson()
 * and a summary object that also carries Complete(). Nothing here changes the report, so it can be
 * printed at any point of a run.
 */
#include "app/common/RunReport.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

// %g drops trailing zeros: 2.0f gives "2" and 1.5f gives "1.5".
std::string Factor(float factor) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(factor));
  return text;
}

// The keys depend on the outcome, so a reader of the JSON has to look at "result" before expecting
// "pieces" or "progress". ordered_json keeps the keys in the order they are added here.
nlohmann::ordered_json AttemptJson(const AttemptRecord& attempt) {
  nlohmann::ordered_json entry{{"level", attempt.level}, {"result", attempt.won ? "won" : "lost"}};
  if (attempt.won) {
    entry["pieces"] = attempt.pieces;
    // A win without a board gets an explicit null, so the key is there for every win.
    entry["board"] = attempt.board ? nlohmann::ordered_json(attempt.factor) : nlohmann::ordered_json();
    entry["reward"] = attempt.reward;
    entry["money"] = attempt.money;
  } else {
    entry["progress"] = attempt.progress;
    if (!attempt.lostTo.empty()) entry["lostTo"] = attempt.lostTo;
  }
  // Rounds to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35. The work is done in
  // double because a float near 12.35 would be written with stray digits.
  entry["seconds"] = std::round(static_cast<double>(attempt.seconds) * 100) / 100;
  // 0 is a real value (full from the very start), so the test lets it through and drops just the
  // negative "never".
  if (attempt.fullAt >= 0) entry["fullAt"] = attempt.fullAt;
  if (!attempt.hits.empty()) {
    nlohmann::ordered_json hits = nlohmann::ordered_json::array();
    for (const HitRecord& hit : attempt.hits)
      hits.push_back({{"hazard", hit.hazard}, {"pieces", hit.pieces}, {"progress", hit.progress}});
    entry["hits"] = hits;
  }
  return entry;
}

}  // namespace

int RunReport::Won() const {
  int won = 0;
  for (const AttemptRecord& attempt : attempts_) won += attempt.won;
  return won;
}

bool RunReport::Complete() const {
  // A stop reason outweighs the counts, even when they have been reached.
  if (!stopped_.empty()) return false;
  // With 8 levels and 100 repeats this asks for 800 attempts, won or lost.
  if (settings_.repeat > 0) return static_cast<int>(attempts_.size()) >= settings_.levels * settings_.repeat;
  // This counts wins, not distinct levels, so it relies on a level being left once it is won.
  return Won() >= settings_.levels;
}

std::string RunReport::Line(const AttemptRecord& attempt) {
  const std::string head = "level " + std::to_string(attempt.level) + ": ";
  if (!attempt.won) return head + "lost at " + std::to_string(attempt.progress) + "%";
  const std::string board = attempt.board ? "board x" + Factor(attempt.factor) : "no board";
  return head + "won, " + std::to_string(attempt.pieces) + " pieces, " + board + ", reward " +
         std::to_string(attempt.reward) + ", money " + std::to_string(attempt.money);
}

std::string RunReport::SummaryLine() const {
  const std::string won = std::to_string(Won());
  const std::string attempts = std::to_string(attempts_.size());
  std::string line = "summary: ";
  if (settings_.repeat > 0)
    line += std::to_string(settings_.levels) + " levels, " + std::to_string(settings_.repeat) +
            " attempts each: " + won + " of " + attempts + " won";
  else
    line += won + " of " + std::to_string(settings_.levels) + " levels won in " + attempts + " attempts";
  line += ", money " + std::to_string(money_);
  if (!stopped_.empty()) line += "; stopped: " + stopped_;
  return line;
}

std::string RunReport::Text() const {
  std::string text;
  for (const AttemptRecord& attempt : attempts_) text += Line(attempt) + "\n";
  return text + SummaryLine() + "\n";
}

std::string RunReport::Json() const {
  nlohmann::ordered_json attempts = nlohmann::ordered_json::array();
  for (const AttemptRecord& attempt : attempts_) {
    attempts.push_back(AttemptJson(attempt));
  }
  nlohmann::ordered_json summary{{"won", Won()},
                                 {"levels", settings_.levels},
                                 {"attempts", attempts_.size()},
                                 {"money", money_},
                                 {"complete", Complete()}};
  if (!stopped_.empty()) summary["stopped"] = stopped_;
  const nlohmann::ordered_json head{{"seed", settings_.seed},
                                    {"levels", settings_.levels},
                                    {"autoplay", settings_.autoplay},
                                    {"frameTime", settings_.frameTime},
                                    {"maxAttempts", settings_.maxAttempts}};
  nlohmann::ordered_json report = head;
  // Settings at their "not set" value are left out, so a missing key has the meaning that 0 or an
  // empty string has in RunSettings.
  if (settings_.repeat > 0) report["repeat"] = settings_.repeat;
  if (settings_.startLevel > 0) report["startLevel"] = settings_.startLevel;
  if (!settings_.profile.empty()) report["profile"] = settings_.profile;
  report["attempts"] = attempts;
  report["summary"] = summary;
  // dump() throws on strings that are not valid UTF-8, so the profile, hazard names and stop
  // reason must be.
  return report.dump(2) + "\n";
}
