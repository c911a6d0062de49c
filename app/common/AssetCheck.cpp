/*
 * Collects what is wrong with an assets folder as lines of text, in three passes that append to
 * one list. The first goes through every data file and inspects the settings and clips, the second
 * reads each sound file alone, and the third loads the main scene into an application of its own
 * and checks that its parts are there. The third runs only while the list is still empty.
 */
#include "app/common/AssetCheck.h"

#include <unistd.h>

#include <algorithm>

#include "app/common/GameLoader.h"
#include "app/common/GameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Application.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/UIButton.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelSettings.h"
#include "game/core/MainData.h"
#include "game/player/PlayerBase.h"
#include "game/player/TouchManager.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"

namespace fs = std::filesystem;

namespace {

// The same fault can come from the index, from a file's own check and again from the log, so a
// line with exactly the same text is dropped.
void AddOnce(std::vector<std::string>& problems, std::string line) {
  if (std::find(problems.begin(), problems.end(), line) == problems.end())
    problems.push_back(std::move(line));
}

// The data file that holds the asset, for naming it in a problem.
std::string FileOf(engine::DataLoader& loader, const engine::Asset& asset) {
  const auto files = loader.Index().Named(asset.Name(), engine::DataKind::Asset);
  return files.empty() ? asset.Name() : files.front()->path;
}

// Every settings value outside its limit: the game would clamp it.
void CheckSettings(engine::DataLoader& loader, engine::Resources& resources,
                   std::vector<std::string>& problems) {
  for (const auto& asset : resources.Assets())
    if (auto* settings = dynamic_cast<MainData*>(asset.get()))
      for (const engine::FieldOutOfLimit& out : settings->OutOfLimits())
        problems.push_back(FileOf(loader, *settings) + ": /" + out.limit.field + ": " + out.value + " is " +
                           engine::DescribeLimit(out.limit));
}

// Clips that would play nothing: no length, or no key in any track.
void CheckClips(engine::DataLoader& loader, engine::Resources& resources,
                std::vector<std::string>& problems) {
  for (const auto& asset : resources.Assets()) {
    const auto* clip = dynamic_cast<const engine::AnimationClip*>(asset.get());
    if (!clip) continue;
    const std::string name = FileOf(loader, *clip) + ": the clip \"" + clip->Name() + "\" ";
    // Negated so that a length of NaN, which is not above 0 either, is reported too. One clip can
    // get both this problem and the next.
    if (!(clip->Length() > 0)) problems.push_back(name + "has no length (its length must be above 0)");
    // One position or rotation key in one track is enough. A clip without tracks has no keys
    // either, as any_of is false on an empty range.
    const bool keys =
        std::any_of(clip->Tracks().begin(), clip->Tracks().end(),
                    [](const engine::BoneTrack& t) { return !t.positions.empty() || !t.rotations.empty(); });
    if (!keys) problems.push_back(name + "has no keys");
  }
}

// Sound clips that fail to load say why in the log; those lines are problems too.
void CheckFiles(const fs::path& assets, std::vector<std::string>& problems) {
  engine::LogCapture log;
  engine::Resources resources;
  engine::DataLoader loader(assets, resources);
  resources.SetLoader(engine::AudioClipLoader::Chain(assets, loader.AsLoader()));
  for (const std::string& line : loader.Index().Problems()) AddOnce(problems, line);
  // The settings and clip checks walk the assets held by resources, so they come after every file
  // has been gone through.
  for (const engine::DataFile& file : loader.Index().Files())
    for (std::string& line : loader.CheckFile(file.path).errors) AddOnce(problems, std::move(line));
  CheckSettings(loader, resources, problems);
  CheckClips(loader, resources, problems);
  // Locals are destroyed in reverse order, so the data loader goes before resources. Clearing the
  // loader here keeps resources from holding on to one that is gone.
  resources.SetLoader(nullptr);
  for (const engine::LogLine& line : log.Lines())
    if (line.level == engine::LogLevel::Error) AddOnce(problems, line.text);
}

void CheckSounds(const fs::path& assets, std::vector<std::string>& problems) {
  std::error_code error;
  // Having no sounds folder is no problem, and the error_code form returns false instead of
  // throwing.
  if (!fs::is_directory(assets / "sounds", error)) return;
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(assets / "sounds", error))
    if (item.is_regular_file() && (item.path().extension() == ".ogg" || item.path().extension() == ".wav"))
      files.push_back(item.path());
  // Directory order is unspecified; sorting makes the problems come out in the same order each
  // time.
  std::sort(files.begin(), files.end());
  engine::Resources resources;
  for (const fs::path& file : files) {
    // A new capture for each file, so that one file's errors cannot be taken for another's.
    engine::LogCapture log;
    if (engine::AudioClipLoader::Load(resources, assets, file.stem().string())) continue;
    // This text stands when no error was logged; otherwise the last error logged replaces it, as
    // it tells the reason.
    std::string line = "sounds/" + file.filename().string() + ": cannot be read as a sound";
    for (const engine::LogLine& logged : log.Lines())
      if (logged.level == engine::LogLevel::Error) line = logged.text;
    AddOnce(problems, line);
  }
}

template <class T>
int Count(const engine::GameObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren<T>(found, true);
  return static_cast<int>(found.size());
}

void CheckLevel(const engine::GameObject& level, std::vector<std::string>& problems) {
  const std::string name = "level template " + level.Name() + ": ";
  if (Count<LevelSettings>(level) != 1) problems.push_back(name + "needs exactly one LevelSettings");
  if (Count<PlayerBase>(level) != 1) problems.push_back(name + "needs exactly one PlayerBase");
  if (Count<Finish>(level) != 1) problems.push_back(name + "needs exactly one Finish");
  if (Count<Multiplier>(level) == 0) problems.push_back(name + "has no Multiplier board");
  std::vector<engine::SplineFollower*> followers;
  level.GetComponentsInChildren<engine::SplineFollower>(followers, true);
  if (followers.empty()) problems.push_back(name + "has no SplineFollower");
  // Each follower is tested, and the null test comes first because Length is asked of the path.
  for (const engine::SplineFollower* follower : followers)
    if (!follower->Path() || follower->Path()->Length() <= 0)
      problems.push_back(name + "its SplineFollower has no path with length");
}

void CheckScreen(const char* screen, const Panel* panel, std::vector<std::string>& problems,
                 bool needsButton) {
  const std::string name = std::string("scenes/main.json: the ") + screen + " screen ";
  if (!panel) return problems.push_back(name + "is not set on the UIManager");
  if (needsButton && Count<engine::UIButton>(panel->gameObject()) == 0)
    problems.push_back(name + "has no button");
}

// The managers are found through their Default accessors, so the main scene must be loaded first.
// A missing one is noted and the rest still checked, except for LevelManager: everything after
// that test reads its level list.
void CheckGame(engine::Application& app, std::vector<std::string>& problems) {
  const MainData* settings = MainData::Default();
  if (!settings)
    problems.push_back("settings: the settings asset MainData was not loaded");
  else if (settings->MoveSpeed() <= 0 || settings->SplineWidth() <= 0 || settings->SlideRatio() <= 0)
    problems.push_back("settings/MainData: MoveSpeed, SplineWidth and SlideRatio must be positive");
  const UIManager* ui = UIManager::Default();
  if (!ui)
    problems.push_back("scenes/main.json: no UIManager");
  else {
    CheckScreen("start", ui->PanelStart.Get(), problems, true);
    CheckScreen("play", ui->PanelPlay.Get(), problems, false);
    CheckScreen("lose", ui->PanelLose.Get(), problems, true);
    CheckScreen("win", ui->PanelWin.Get(), problems, true);
  }
  std::vector<TouchManager*> touch;
  for (engine::GameObject* root : app.GetScene().Roots())
    root->GetComponentsInChildren<TouchManager>(touch, true);
  if (touch.empty()) problems.push_back("scenes/main.json: no TouchManager (the steering area)");
  const LevelManager* levels = LevelManager::Default();
  if (!levels) return problems.push_back("scenes/main.json: no LevelManager");
  if (levels->Levels.empty()) problems.push_back("scenes/main.json: the LevelManager lists no level");
  // Problems count levels from 1, so index 0 is reported as level 1.
  for (size_t i = 0; i < levels->Levels.size(); ++i) {
    const engine::GameObject* level = levels->Levels[i].LevelPrefab.Get();
    if (!level)
      problems.push_back("scenes/main.json: level " + std::to_string(i + 1) + " has no template");
    else
      CheckLevel(*level, problems);
  }
}

// The whole game loaded into a throwaway application whose save folder is removed afterwards.
void CheckLoadedGame(const fs::path& assets, std::vector<std::string>& problems) {
  // The process id keeps two checks running at once from sharing a save folder.
  const fs::path folder = fs::temp_directory_path() / ("headstart-check-" + std::to_string(::getpid()));
  {
    // The inner block ends the application before its folder is removed. The capture is declared
    // first and so outlives the application, taking in what it logs while closing.
    engine::LogCapture quiet;
    engine::Application app({folder, 1});
    GameLoader loader(app, assets);
    const engine::LoadResult result = loader.LoadMainScene();
    for (const std::string& line : result.errors) AddOnce(problems, line);
    if (result.Ok()) CheckGame(app, problems);
  }
  std::error_code error;
  // With an error_code a failed removal does not throw, and it is not reported as a problem of the
  // assets.
  fs::remove_all(folder, error);
}

}  // namespace

std::vector<std::string> CheckGameAssets(const fs::path& assets) {
  RegisterGameTypes();
  std::vector<std::string> problems;
  std::error_code error;
  if (!fs::is_directory(assets, error)) return {assets.string() + ": no such assets folder"};
  CheckFiles(assets, problems);
  CheckSounds(assets, problems);
  // Files already known to be bad could make the scene fail for the same reasons, so the full load
  // waits until they are mended.
  if (problems.empty()) CheckLoadedGame(assets, problems);
  return problems;
}
