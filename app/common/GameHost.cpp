#include "app/common/GameHost.h"

#include "app/common/DeveloperTools.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Haptics.h"
#include "engine/services/SocialSdk.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "game/ui/PauseMenu.h"

bool GameHost::Start(const HostOptions& options, std::string* error) {
  Open(options);
  return Finish(options, error);
}

void GameHost::Open(const HostOptions& options) {
  app_ = std::make_unique<engine::Application>(engine::ApplicationOptions{.saveFolder = options.saveFolder});
  if (options.level > 0) app_->GetStore().Set(LevelManager::PREFS_KEY_LEVEL_ID, options.level - 1);
  engine::Scene& scene = app_->GetScene();
  const ScreenSize screen = platform_.Screen();
  scene.System<engine::UISystem>().SetScreenSize(screen.width, screen.height);
  if (options.sound) engine::AudioSystem::Of(scene).OpenDevice();
  loader_ = std::make_unique<GameLoader>(*app_, options.assets);
}

bool GameHost::Finish(const HostOptions& options, std::string* error) {
  const engine::LoadResult loaded = loader_->LoadMainScene();
  if (!loaded.Ok()) {
    *error = loaded.errors.front();
    return false;
  }
  Load(options);
  return true;
}

// What the options add to the loaded game, and the platform's input reaching it.
void GameHost::Load(const HostOptions& options) {
  engine::Scene& scene = app_->GetScene();
  engine::UISystem& ui = scene.System<engine::UISystem>();
  if (options.level > 0) ShowFrameRate(scene);
  scene.System<engine::Haptics>().SetDevice([this](int milliseconds) { platform_.Vibrate(milliseconds); });
  if (options.autoplay || options.straight) pilot_.emplace(ui, options.autoplay);
  request_ = options.screenshot;
  if (!request_.file.empty()) {
    timer_.emplace(request_);
    if (pilot_) pilot_->SetListener(&*timer_);
  }
  platform_.Attach(ui);
  attached_ = true;
}

void GameHost::Frame(float frameTime) {
  engine::Scene& scene = app_->GetScene();
  const ScreenSize screen = platform_.Screen();
  scene.System<engine::UISystem>().SetScreenSize(screen.width, screen.height);
  platform_.PollInput(frameTime);
  if (pilot_) pilot_->BeforeFrame(frameTime);
  engine::FrameLoop::Run(scene, frameTime);
  if (pilot_) pilot_->AfterFrame();
  platform_.Draw(scene, screen);
  ++frames_;
  KeepProgress();
  if (!TakeScreenshot(screen)) platform_.Present();
}

// A won level or paid money changes the store, and the window or page may be closed at any moment after:
// values changed in a frame are written at its end.
void GameHost::KeepProgress() {
  if (engine::Store& store = app_->GetStore(); store.Dirty()) store.Save();
  platform_.FlushStorage(false);
}

// The picture is taken of the frame just drawn, before it is presented; the run ends either way.
bool GameHost::TakeScreenshot(ScreenSize screen) {
  if (!timer_ || screenshot_) return false;
  if (timer_->Due(frames_)) {
    std::string error;
    if (!platform_.Capture(request_.file, screen, &error) && error.empty())
      error = "cannot write " + request_.file;
    screenshot_.emplace(ScreenshotResult{.frames = frames_, .error = error});
    return true;
  }
  if (!timer_->GaveUp(frames_)) return false;
  screenshot_.emplace(ScreenshotResult{.frames = frames_,
                                       .error = "the " + request_.when + " screen did not show within " +
                                                std::to_string(frames_) + " frames"});
  return true;
}

void GameHost::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown) {
    app_->GetScene().System<engine::UISystem>().CancelPointers();
    app_->GetStore().Save();
    platform_.FlushStorage(true);
  }
  engine::SocialSdk::Default().SetGameShown(shown);
  // A hidden run pauses behind its panel, and stays so once shown: the SDK's showing sets time going again.
  if (PauseMenu* pause = app_->GetScene().FindObjectOfType<PauseMenu>()) pause->Pause();
}

// Fingers lift their presses through the scene's UI, so whatever holds one goes before the application.
void GameHost::Stop() {
  if (attached_) platform_.Detach();
  attached_ = false;
  pilot_.reset();
  timer_.reset();
  loader_.reset();
  app_.reset();
}
