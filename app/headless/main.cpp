// The headstart executable without a window. `--headless [--autoplay]` plays the game through its UI at a
// fixed frame time and prints one line per attempt, then a summary (or, with --report, how hard each level
// was for each simulated player); `check` validates the assets. With no options it plays a short demo. The
// same seed and options give the same output, byte for byte: the frame time is fixed, the game's random
// numbers are seeded and nothing reads the clock.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/AssetCheck.h"
#include "app/common/DifficultyReport.h"
#include "app/common/GameLoader.h"
#include "app/common/LevelTargets.h"
#include "app/common/PlaySession.h"
#include "app/headless/CommandLine.h"
#include "app/headless/LogRelay.h"
#include "autoplay/PlayerProfile.h"
#include "engine/core/WholeFile.h"
#include "engine/services/Application.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr int kBadArguments = 2;

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int Check(const CommandLine& line) {
  const fs::path assets = GameLoader::FindAssets(line.assets);
  const std::vector<std::string> problems = CheckGameAssets(assets);
  for (const std::string& problem : problems) Print(problem);
  if (problems.empty())
    Print("headstart check: " + assets.string() + ": every asset and level is good");
  else
    Print("headstart check: " + std::to_string(problems.size()) + " problems in " + assets.string());
  return problems.empty() ? 0 : 1;
}

// The save folder of a run without --save: fresh, and removed when the run ends.
class SaveFolder {
 public:
  explicit SaveFolder(const std::string& requested) {
    if (!requested.empty()) {
      path_ = requested;
      return;
    }
    path_ = fs::temp_directory_path() / ("headstart-run-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    owned_ = true;
  }
  ~SaveFolder() {
    std::error_code error;
    if (owned_) fs::remove_all(path_, error);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  bool owned_ = false;
};

// The first level a run plays and how many: --levels all reaches to the end of the list.
void PlanLevels(const CommandLine& line, RunSettings& run) {
  const LevelManager* levels = LevelManager::Default();
  if (!line.allLevels || !levels) return;
  const int first = run.startLevel > 0 ? run.startLevel : levels->CurrentLevelCount();
  run.levels = std::max(1, static_cast<int>(levels->Levels.size()) - first + 1);
}

// One run in an application of its own, as the driver or as one simulated person.
std::optional<RunReport> PlayOnce(const CommandLine& line, RunSettings run, LogRelay& relay) {
  SaveFolder save(line.save);
  engine::Application app({save.Path(), run.seed});
  app.GetScene().System<engine::UISystem>().SetScreenSize(kScreenWidth, kScreenHeight);
  GameLoader loader(app, GameLoader::FindAssets(line.assets));
  const engine::LoadResult loaded = loader.LoadMainScene();
  relay.Pass();
  if (!loaded.Ok()) {
    for (const std::string& error : loaded.errors) std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return std::nullopt;
  }
  PlanLevels(line, run);
  PlayOptions options;
  options.levels = run.levels;
  options.autoplay = run.autoplay;
  options.maxAttempts = run.maxAttempts;
  options.frameTime = run.frameTime;
  options.repeat = run.repeat;
  options.startLevel = run.startLevel;
  options.profile = FindPlayerProfile(run.profile);  // none for the driver
  options.playerSeed = run.seed;
  PlaySession session(app, options);
  RunReport report(run);
  if (!line.report) session.OnAttempt([](const AttemptRecord& attempt) { Print(RunReport::Line(attempt)); });
  session.AfterFrame([&relay] { relay.Pass(); });
  session.Run(report);
  app.Quit();
  return report;
}

bool HoldToTargets(const std::string& file, const DifficultyReport& report) {
  const TargetFile targets = ReadTargets(file);
  if (!targets.error.empty()) {
    std::fprintf(stderr, "headstart: %s\n", targets.error.c_str());
    return false;
  }
  const std::vector<std::string> misses = CheckTargets(targets, report);
  for (const std::string& miss : misses) Print("target missed: " + miss);
  if (misses.empty()) Print("targets: every level played meets its targets");
  return misses.empty();
}

int Play(const CommandLine& line) {
  LogRelay relay(line.verbose);
  const std::vector<std::string> profiles =
      line.profiles.empty() ? std::vector<std::string>{""} : line.profiles;
  RunSettings run = line.run;
  DifficultyReport difficulty(run);
  std::string json;
  bool complete = true;
  for (const std::string& profile : profiles) {
    run.profile = profile;
    if (profiles.size() > 1 && !line.report) Print("profile " + profile + ":");
    const std::optional<RunReport> report = PlayOnce(line, run, relay);
    if (!report) return 1;
    Print((profiles.size() > 1 ? profile + " " : "") + report->SummaryLine());
    complete = complete && report->Complete();
    json += (json.empty() ? "" : ",\n") + report->Json();
    difficulty.Add(profile.empty() ? kDriver : profile, report->Attempts());
    // The later profiles play the levels the first one played, whatever its save went on to.
    if (run.startLevel == 0 && !report->Attempts().empty()) run.startLevel = report->Attempts().front().level;
  }
  if (line.report) Print(difficulty.Table() + "\n" + difficulty.Overview());
  const bool onTarget = line.targets.empty() || HoldToTargets(line.targets, difficulty);
  if (profiles.size() > 1) json = "[\n" + json + "]\n";
  bool written = true;
  for (const auto& [file, text] : {std::pair{line.json, json}, std::pair{line.reportJson, difficulty.Json()}})
    if (!file.empty() && !engine::WriteWholeFile(file, text, engine::FileWrite::Replace)) {
      std::fprintf(stderr, "headstart: cannot write %s\n", file.c_str());
      written = false;
    }
  return complete && written && onTarget ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line = ParseCommandLine(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "headstart: %s\n%s", line.error.c_str(), Usage());
    return kBadArguments;
  }
  switch (line.mode) {
    case CommandLine::Mode::Help:
      std::fputs(Usage(), stdout);
      return 0;
    case CommandLine::Mode::Check:
      return Check(line);
    case CommandLine::Mode::Demo:
      Print("headstart: a short headless demo, without a window: the first level, running straight (--help)");
      line.run.maxAttempts = 1;
      Play(line);
      return 0;
    case CommandLine::Mode::Play:
      return Play(line);
  }
  return 0;
}
