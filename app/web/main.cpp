// The browser build. main() reads the page's options (--autoplay, --level N; a bad one stops the start with a
// message), mounts the save folder from the browser's storage and, once its files are there, starts the game
// on the canvas, a short step a task, and hands its frame to the browser's animation frames. The page
// (page/page.js) reaches the game through the hs_* functions below.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/web/AllocationCount.h"
#include "app/web/FrameExport.h"
#include "app/web/SceneSignature.h"
#include "app/web/WebGame.h"
#include "app/web/WebReadout.h"
#include "app/web/WebStorage.h"
#include "engine/services/SocialSdk.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"

namespace {

std::unique_ptr<WebGame> g_game;
std::unique_ptr<WebGame> g_starting;
bool g_shown = true;  // what the page said last, also while the game starts
WebOptions g_options;
WebReadout g_readout;
SceneSignature g_signature;
std::string g_frameJson;

EM_JS(void, hs_report_failure, (const char* reason), {
  if (Module.onFailure) Module.onFailure(UTF8ToString(reason));
});

void RunFrame(void*) {
  g_game->Tick(emscripten_get_now());
}

// Runs the next step of the start in a task of its own, after whatever the page has waiting (a message on
// a channel: no timer's least delay, and input and painting go between steps).
EM_JS(void, hs_next_start_step, (), {
  if (!Module.hsStartSteps) {
    Module.hsStartSteps = new MessageChannel();
    Module.hsStartSteps.port1.onmessage = function() {
      Module._hs_start_step();
    };
  }
  Module.hsStartSteps.port2.postMessage(null);
});

void StartGame() {
  g_starting = std::make_unique<WebGame>(g_options);
  hs_next_start_step();
}

engine::UISystem* Ui() {
  return g_game ? &g_game->App().GetScene().System<engine::UISystem>() : nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hs_start_step() {
  std::string error;
  switch (g_starting->StartStep(&error)) {
    case WebGame::Started::NotYet:
      hs_next_start_step();
      return;
    case WebGame::Started::Failed:
      g_starting.reset();
      std::fprintf(stderr, "headstart: %s\n", error.c_str());
      hs_report_failure(error.c_str());
      return;
    case WebGame::Started::Done:
      g_game = std::move(g_starting);
      g_game->SetShown(g_shown);
      emscripten_set_main_loop_arg(RunFrame, nullptr, 0, false);
      return;
  }
}

EMSCRIPTEN_KEEPALIVE void hs_pointer_down(int id, float x, float y) {
  if (engine::UISystem* ui = Ui()) ui->PointerDown(id, x, y);
}

EMSCRIPTEN_KEEPALIVE void hs_pointer_move(int id, float x, float y) {
  if (engine::UISystem* ui = Ui()) ui->PointerMove(id, x, y);
}

EMSCRIPTEN_KEEPALIVE void hs_pointer_up(int id, float x, float y) {
  if (engine::UISystem* ui = Ui()) ui->PointerUp(id, x, y);
}

EMSCRIPTEN_KEEPALIVE void hs_pointer_cancel() {
  if (engine::UISystem* ui = Ui()) ui->CancelPointers();
}

EMSCRIPTEN_KEEPALIVE void hs_set_steering(int direction) {
  if (g_game) g_game->SetSteering(direction);
}

EMSCRIPTEN_KEEPALIVE void hs_set_shown(int shown) {
  g_shown = shown != 0;
  if (g_game) g_game->SetShown(g_shown);
}

EMSCRIPTEN_KEEPALIVE void hs_set_safe_area(float left, float top, float right, float bottom) {
  if (g_game) g_game->SetSafeArea(left, top, right, bottom);
}

EMSCRIPTEN_KEEPALIVE int hs_running() {
  return g_game ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hs_state() {
  return g_game ? WebReadout::State() : -1;
}

EMSCRIPTEN_KEEPALIVE int hs_money() {
  return g_game ? WebReadout::Money() : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_player_x() {
  return g_game ? WebReadout::PlayerX() : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_steer_x() {
  return g_game ? WebReadout::SteerX() : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_progress() {
  return g_game ? WebReadout::Progress() : 0;
}

EMSCRIPTEN_KEEPALIVE int hs_hint_shown() {
  return g_game && WebReadout::HintShown() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_music_volume() {
  return g_game ? WebReadout::MusicVolume() : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_effects_volume() {
  return g_game ? WebReadout::EffectsVolume() : 0;
}

// The pointer leads into the string g_readout reuses, so the page must copy the text before it
// calls this or hs_texts again.
EMSCRIPTEN_KEEPALIVE const char* hs_level_text() {
  engine::UISystem* ui = Ui();
  return ui ? g_readout.LevelText(*ui).c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* hs_texts() {
  engine::UISystem* ui = Ui();
  return ui ? g_readout.Texts(*ui).c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* hs_buttons() {
  engine::UISystem* ui = Ui();
  return ui ? g_readout.Buttons(*ui).c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int hs_frames() {
  return g_game ? g_game->Frames() : 0;
}

EMSCRIPTEN_KEEPALIVE int hs_draw_calls() {
  return g_game ? g_game->Renderer().DrawCalls() : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_frame_time() {
  return g_game ? engine::Time::HostDeltaTime() : 0;
}

EMSCRIPTEN_KEEPALIVE float hs_time_scale() {
  return g_game ? engine::Time::TimeScale() : 1;
}

EMSCRIPTEN_KEEPALIVE int hs_paused() {
  return g_game ? WebReadout::Paused() : 0;
}

EMSCRIPTEN_KEEPALIVE int hs_game_shown() {
  return g_game && engine::SocialSdk::Default().GameShown() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double hs_frame_ms() {
  return g_game ? g_game->LastFrameMs() : 0;
}

EMSCRIPTEN_KEEPALIVE double hs_draw_ms() {
  return g_game ? g_game->LastDrawMs() : 0;
}

EMSCRIPTEN_KEEPALIVE double hs_allocations() {
  return static_cast<double>(AllocationCount::Total());
}

// The same before and after a frame in which no object was made, destroyed, activated or deactivated.
EMSCRIPTEN_KEEPALIVE double hs_scene_signature() {
  return g_game ? g_signature.Of(g_game->App().GetScene()) : 0;
}

// The frame last drawn, as JSON (see FrameExport): for the benchmark's side-by-side renderer.
EMSCRIPTEN_KEEPALIVE const char* hs_frame_json() {
  if (!g_game) return "";
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(WebGame::kCanvas, &width, &height);
  g_frameJson = FrameExport::Json(g_game->Renderer(), width, height);
  return g_frameJson.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  g_options = ParseWebOptions(argc, argv);
  if (!g_options.error.empty()) {
    std::fprintf(stderr, "headstart: %s\n", g_options.error.c_str());
    hs_report_failure(g_options.error.c_str());
    return 0;
  }
  WebStorage::Persist();
  if (g_options.level > 0) {
    StartGame();
  } else {
    WebStorage::Mount(WebGame::kSaveFolder, StartGame);
  }
  return 0;
}
