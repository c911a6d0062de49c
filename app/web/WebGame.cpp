#include "app/web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/common/GameLoader.h"
#include "app/web/WebStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UISystem.h"

namespace {

// Tells the page that the first picture is on the canvas (it drops its loading screen then).
EM_JS(void, hs_first_frame_drawn, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// Phones without a vibration motor, and browsers that keep it to themselves, have no navigator.vibrate.
EM_JS(void, hs_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// The page sizes the canvas at this many pixels per CSS pixel (at most the screen's own).
EM_JS(void, hs_set_pixel_ratio, (float ratio), {
  if (Module.setPixelRatio) Module.setPixelRatio(ratio);
});

}  // namespace

WebGame::WebGame(WebOptions options)
    : options_(options),
      scale_(static_cast<float>(emscripten_get_device_pixel_ratio()), kStartPixelRatio),
      host_(*this) {}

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
  // The renderer asks for no extension; enabling every one the browser offers costs the start 10 ms.
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    *error = "this browser cannot draw with WebGL 2";
    return false;
  }
  emscripten_webgl_make_context_current(context);
  return true;
}

HostOptions WebGame::Options() const {
  const bool developer = options_.level > 0;
  return {.saveFolder = developer ? kDeveloperSaveFolder : kSaveFolder,
          .assets = kAssets,
          .level = options_.level,
          .autoplay = options_.autoplay,
          .sound = false};
}

WebGame::Started WebGame::StartStep(std::string* error) {
  switch (step_++) {
    case 0:
      if (!CreateContext(error)) return Started::Failed;
      renderer_.CompileShaders();
      return Started::NotYet;
    case 1:
      renderer_.LoadFont(kFont);
      return Started::NotYet;
    case 2:
      return MakeSomeSounds(error) ? Started::NotYet : Started::Failed;
    case 3:
      host_.Open(Options());
      return Started::NotYet;
    case 4:
      engine::AudioSystem::Of(App().GetScene()).OpenDevice();
      return Started::NotYet;
    case 5:
      IndexSome();
      return Started::NotYet;
    case 6:
      references_ = host_.Loader().Data().SceneReferences(GameLoader::kMainScene);
      return Started::NotYet;
    case 7:
      Prefetch();
      return Started::NotYet;
    case 8:
      return renderer_.InitDrawing(error) ? Started::NotYet : Started::Failed;
    default:
      if (!host_.Finish(Options(), error)) return Started::Failed;
      if (options_.level == 0) saves_.emplace(App().GetStore());
      return Started::Done;
  }
}

// A few sounds, or a part of the music, a step until all are in the assets, before the clip loader lists
// them.
bool WebGame::MakeSomeSounds(std::string* error) {
  const double began = emscripten_get_now();
  while (!sounds_.Done() && emscripten_get_now() - began < kStepMs)
    if (!sounds_.Step(error)) return false;
  if (!sounds_.Done()) --step_;
  return true;
}

// A few data files a step until the index is whole.
void WebGame::IndexSome() {
  const double began = emscripten_get_now();
  bool more = true;
  while (more && emscripten_get_now() - began < kStepMs) more = host_.Loader().Data().IndexNextFile();
  if (more) --step_;
}

// A few of the main scene's references a step, so that no step holds the page for long; the scene's load
// then finds them in the resources, as it would have loaded them.
void WebGame::Prefetch() {
  const double began = emscripten_get_now();
  while (prefetched_ < references_.size() && emscripten_get_now() - began < kStepMs)
    host_.Loader().Data().Prefetch(references_[prefetched_++]);
  if (prefetched_ < references_.size()) --step_;
}

void WebGame::Tick(double nowMs) {
  float frameTime = 0;
  if (!host_.Shown() || !pacer_.Tick(nowMs, &frameTime)) return;
  // A canvas resized after drawing would show empty: a new ratio takes effect before the next frame draws.
  if (scale_.Ratio() != shownRatio_) {
    shownRatio_ = scale_.Ratio();
    hs_set_pixel_ratio(shownRatio_);
  }
  const double began = emscripten_get_now();
  host_.Frame(frameTime);
  lastFrameMs_ = emscripten_get_now() - began;
  if (host_.Frames() == 1) hs_first_frame_drawn();
  if (lastFrameAt_ >= 0) scale_.Frame(nowMs - lastFrameAt_);
  lastFrameAt_ = nowMs;
}

void WebGame::SetShown(bool shown) {
  if (shown == host_.Shown()) return;
  host_.SetShown(shown);
  if (!shown) return;
  pacer_.Restart();
  scale_.Restart();
}

ScreenSize WebGame::Screen() const {
  ScreenSize screen;
  emscripten_get_canvas_element_size(kCanvas, &screen.width, &screen.height);
  return screen;
}

void WebGame::Draw(engine::Scene& scene, ScreenSize screen) {
  const double began = emscripten_get_now();
  renderer_.Render(scene, screen.width, screen.height);
  lastDrawMs_ = emscripten_get_now() - began;
}

// The save folder lives in memory until written through to the browser's storage.
void WebGame::FlushStorage(bool hiding) {
  if (saves_ && saves_->Due(hiding)) WebStorage::Flush();
}

void WebGame::Vibrate(int milliseconds) {
  hs_vibrate(milliseconds);
}

void WebGame::SetSafeArea(float left, float top, float right, float bottom) {
  App().GetScene().System<engine::UISystem>().SetSafeAreaInsets(left, top, right, bottom);
}
