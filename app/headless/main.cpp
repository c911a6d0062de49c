// The headstart executable without a window. `--headless [--autoplay]` plays the game through its UI at a
// fixed frame time and prints one line per attempt, then a summary; `check` validates the assets. With no
// options it plays a short demo. The same seed and options give the same output, byte for byte: the frame
// time is fixed, the game's random numbers are seeded and nothing reads the clock.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/common/AssetCheck.h"
#include "app/common/GameLoader.h"
#include "app/common/PlaySession.h"
#include "app/headless/CommandLine.h"
#include "app/headless/LogRelay.h"
#include "engine/services/Application.h"
#include "engine/ui/UISystem.h"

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

bool WriteJson(const std::string& file, const RunReport& report) {
  std::ofstream out(file, std::ios::binary);
  out << report.Json();
  return static_cast<bool>(out.flush());
}

int Play(const CommandLine& line) {
  LogRelay relay(line.verbose);
  SaveFolder save(line.save);
  engine::Application app({save.Path(), line.run.seed});
  app.GetScene().System<engine::UISystem>().SetScreenSize(kScreenWidth, kScreenHeight);
  GameLoader loader(app, GameLoader::FindAssets(line.assets));
  const engine::LoadResult loaded = loader.LoadMainScene();
  relay.Pass();
  if (!loaded.Ok()) {
    for (const std::string& error : loaded.errors) std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return 1;
  }
  PlayOptions options;
  options.levels = line.run.levels;
  options.autoplay = line.run.autoplay;
  options.maxAttempts = line.run.maxAttempts;
  options.frameTime = line.run.frameTime;
  PlaySession session(app, options);
  RunReport report(line.run);
  session.OnAttempt([](const AttemptRecord& attempt) { Print(RunReport::Line(attempt)); });
  session.AfterFrame([&relay] { relay.Pass(); });
  session.Run(report);
  app.Quit();
  Print(report.SummaryLine());
  if (!line.json.empty() && !WriteJson(line.json, report)) {
    std::fprintf(stderr, "headstart: cannot write %s\n", line.json.c_str());
    return 1;
  }
  return report.Complete() ? 0 : 1;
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
