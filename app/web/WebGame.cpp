#include "app/web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/common/DeveloperTools.h"
#include "app/web/WebStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/SocialSdk.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"

namespace {

// Tells the page that the first picture is on the canvas (it drops its loading screen then).
EM_JS(void, hs_first_frame_drawn, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

}  // namespace

bool WebGame::CreateContext(std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = true;
  // Multisampling costs phones heat and software renderers most of their frame; high-density screens hardly
  // show the steps it smooths.
  attributes.antialias = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    *error = "this browser cannot draw with WebGL 2";
    return false;
  }
  emscripten_webgl_make_context_current(context);
  return true;
}

bool WebGame::Start(std::string* error) {
  if (!CreateContext(error)) return false;
  if (!renderer_.Init(kFont, error)) return false;
  const bool developer = options_.level > 0;
  app_ = std::make_unique<engine::Application>(
      engine::ApplicationOptions{.saveFolder = developer ? kDeveloperSaveFolder : kSaveFolder});
  if (developer) app_->GetStore().Set(LevelManager::PREFS_KEY_LEVEL_ID, options_.level - 1);
  engine::Scene& scene = app_->GetScene();
  engine::AudioSystem::Of(scene).OpenDevice();
  loader_ = std::make_unique<GameLoader>(*app_, kAssets);
  const engine::LoadResult loaded = loader_->LoadMainScene();
  if (!loaded.Ok()) {
    *error = loaded.errors.front();
    return false;
  }
  if (developer) ShowFrameRate(scene);
  if (options_.autoplay) pilot_.emplace(scene.System<engine::UISystem>());
  if (!developer) saves_.emplace(app_->GetStore().File().string());
  return true;
}

void WebGame::Tick(double nowMs) {
  float frameTime = 0;
  if (!shown_ || !pacer_.Tick(nowMs, &frameTime)) return;
  const double began = emscripten_get_now();
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  engine::Scene& scene = app_->GetScene();
  scene.System<engine::UISystem>().SetScreenSize(width, height);
  if (pilot_) pilot_->BeforeFrame(frameTime);
  engine::FrameLoop::Run(scene, frameTime);
  if (pilot_) pilot_->AfterFrame();
  renderer_.Render(scene, width, height);
  KeepProgress();
  lastFrameMs_ = emscripten_get_now() - began;
  if (++frames_ == 1) hs_first_frame_drawn();
}

void WebGame::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  engine::Scene& scene = app_->GetScene();
  if (!shown) {
    scene.System<engine::UISystem>().CancelPointers();
    Save();
  } else {
    pacer_.Restart();
  }
  engine::SocialSdk::Default().SetGameShown(shown);
}

// The game changes the store's values when a level is won or money is paid, and the page can be closed at
// any moment after: values changed in a frame are written at its end and sent on to the browser's storage.
void WebGame::KeepProgress() {
  if (!saves_) return;
  engine::Store& store = app_->GetStore();
  if (store.Dirty()) store.Save();
  if (saves_->Changed()) WebStorage::Flush();
}

void WebGame::Save() {
  if (!saves_) return;
  app_->GetStore().Save();
  saves_->Changed();
  WebStorage::Flush();
}

void WebGame::SetSafeArea(float left, float top, float right, float bottom) {
  app_->GetScene().System<engine::UISystem>().SetSafeAreaInsets(left, top, right, bottom);
}
