// How hard each level is for each simulated player, from runs that repeat every level a number of times:
// the win rate, the pieces and the board at the finish, the spread of rewards, which hazards took pieces
// and where and to what the lost runs ended. It prints as a table per level, an overview of the three
// figures a level is tuned by (win rate, median reward, share of x5) and JSON in a fixed layout that the
// content generator reads:
//
//   {"format": 1, "seed": 1, "repeat": 100, "frameTime": 0.0166667, "profiles": ["quick", ...],
//    "levels": [{"level": 1, "profiles": {"quick": {"attempts": 100, "won": 100, "winRate": 1,
//      "x5Share": 0.97, "pieces": {"min": .., "p25": .., "median": .., "p75": .., "max": ..},
//      "reward": {...}, "seconds": {...}, "fullAt": {...}, "fullRuns": 100, "boards": {"x5": 97, "x3": 3},
//      "lostTo": {"gap": 2}, "lostAt": [{"progress": 20, "hazard": "gap", "runs": 2}], "piecesLost":
//      {"obstacle": {"hits": 9, "pieces": 14, "largest": 3}}}}}]}
//
// Pieces, rewards, seconds and boards are those of the won attempts, `fullAt` (where along the track the body
// first had every piece, in percent) that of the `fullRuns` attempts whose body was ever full; the x5 share
// and the win rate are shares of all attempts. A spread's quarters are the values at or below which a
// quarter, a half and three quarters of the attempts lie. `lostAt` groups the lost runs by hazard and by the
// five percent of the track where they ended, most runs first.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/RunReport.h"

struct Spread {
  int min = 0, p25 = 0, median = 0, p75 = 0, max = 0;
  static Spread Of(std::vector<int> values);
};

struct LevelFigures {
  struct Spot {
    int progress = 0;  // the first percent of its five
    std::string hazard;
    int runs = 0;
  };
  struct HitSpot {
    int progress = 0;  // the first percent of its five
    std::string hazard;
    int hits = 0;
    int pieces = 0;
  };
  struct Cost {
    int hits = 0;
    int pieces = 0;
    int largest = 0;  // the most pieces one hit took
  };

  int level = 0;
  std::string profile;
  int attempts = 0;
  int won = 0;
  int x5 = 0;  // attempts that reached a board of x5 or more
  Spread pieces;
  Spread reward;
  Spread seconds;  // how long the won runs took, from the start button to the win
  Spread fullAt;   // percent of the track where the body first had every piece, in the attempts it did
  int fullRuns = 0;
  std::map<std::string, int> boards;  // "x5", "x1.5", "none": won attempts by the board reached
  std::map<std::string, int> lostTo;  // runs lost by hazard kind
  std::vector<Spot> lostAt;
  std::map<std::string, Cost> piecesLost;  // by hazard kind
  std::vector<HitSpot> piecesLostAt;       // by hazard and five percent of the track, in track order

  double WinRate() const { return attempts ? static_cast<double>(won) / attempts : 0; }
  double X5Share() const { return attempts ? static_cast<double>(x5) / attempts : 0; }
};

class DifficultyReport {
 public:
  explicit DifficultyReport(const RunSettings& settings) : settings_(settings) {}

  // The attempts of one run of `profile`; levels and profiles keep the order they first came in.
  void Add(const std::string& profile, const std::vector<AttemptRecord>& attempts);

  const std::vector<LevelFigures>& Figures() const { return figures_; }
  const LevelFigures* Find(int level, std::string_view profile) const;
  const std::vector<std::string>& Profiles() const { return profiles_; }

  // A block per level, a line per profile.
  std::string Table() const;
  // Markdown tables of win rate, median reward and x5 share, a row per profile and a column per level.
  std::string Overview() const;
  std::string Json() const;

 private:
  LevelFigures& At(int level, const std::string& profile);

  RunSettings settings_;
  std::vector<std::string> profiles_;
  std::vector<LevelFigures> figures_;
};
