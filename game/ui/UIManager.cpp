/*
 * Runs the screens as a state machine whose map pairs each state with an enter and a leave
 * handler. The constructor fills the map, and OnBegin makes the first transition, from None to
 * Start. SetCurState then runs the old state's leave handler and the new state's enter handler,
 * which close and open the panels through Close and Open.
 */
#include "game/ui/UIManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Application.h"
#include "engine/ui/Canvas.h"
#include "game/ui/Panel.h"

namespace {
// A panel that is not set is logged and skipped; the transition itself goes on.
void Open(const engine::Ref<Panel>& panel, const char* name) {
  if (Panel* p = panel.Get())
    p->OpenPanel();
  else
    engine::Log::Error(std::string("UIManager: the ") + name + " panel is not set");
}
void Close(const engine::Ref<Panel>& panel, const char* name) {
  if (Panel* p = panel.Get())
    p->ClosePanel();
  else
    engine::Log::Error(std::string("UIManager: the ") + name + " panel is not set");
}
}  // namespace

UIManager::UIManager() {
  _default = this;
  const StateDefault defaults;
  // None needs an entry too: SetCurState looks up the current state with at(), which would throw
  // on the very first transition.
  Functions::AddState(statesMap, static_cast<int>(State::None), defaults.OnStart, defaults.OnEnd);
  SetupStateStart();
  SetupStatePlay();
  SetupStateLose();
  SetupStateWin();
}

UIManager::~UIManager() {
  // Cleared only if it still points here, because a manager constructed later has replaced the
  // pointer with its own.
  if (_default == this) _default = nullptr;
}

void UIManager::VisitFields(engine::FieldVisitor& v) {
  v("MainCanvas", MainCanvas);
  v("PanelStart", PanelStart);
  v("PanelPlay", PanelPlay);
  v("PanelLose", PanelLose);
  v("PanelWin", PanelWin);
}

void UIManager::OnCreate() {
  _audioSource = GetComponent<engine::AudioSource>();
}

void UIManager::OnBegin() {
  SetCurState(State::Start);
}

void UIManager::SetCurState(State value) {
  if (value == curState) return;
  auto next = statesMap.find(static_cast<int>(value));
  if (next == statesMap.end()) return;
  if (!next->second.Condition(static_cast<int>(curState))) return;
  // Leaving comes before entering, and the state is stored last. From Start to Play, the start
  // panel closes, the play panel opens, and CurState() still answers Start inside both handlers.
  statesMap.at(static_cast<int>(curState)).OnEnd(static_cast<int>(value));
  next->second.OnStart();
  curState = value;
}

void UIManager::Click() {
  if (engine::AudioSource* source = _audioSource.Get()) source->Play();
}

void UIManager::ExitGame() {
  if (engine::Application* app = engine::Application::Current()) app->Quit();
}

void UIManager::SetHighlightUIElement(engine::GameObject* go, bool arg) {
  if (!go) return;
  engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
  if (arg) {
    // A canvas already on the object is reused, so highlighting twice does not add a second one.
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
  } else if (canvas) {
    go->DestroyComponent(canvas);
  }
}

void UIManager::SetupStateStart() {
  // The callbacks capture this, which holds because the map they are added to is a member of the
  // same manager.
  Functions::AddState(
      statesMap, static_cast<int>(State::Start), [this] { StateStartOnStart(); },
      [this](int to) { StateStartOnEnd(to); });
}
void UIManager::SetupStatePlay() {
  Functions::AddState(
      statesMap, static_cast<int>(State::Play), [this] { StatePlayOnStart(); },
      [this](int to) { StatePlayOnEnd(to); });
}
void UIManager::SetupStateLose() {
  Functions::AddState(
      statesMap, static_cast<int>(State::Lose), [this] { StateLoseOnStart(); },
      [this](int to) { StateLoseOnEnd(to); });
}
void UIManager::SetupStateWin() {
  Functions::AddState(
      statesMap, static_cast<int>(State::Win), [this] { StateWinOnStart(); },
      [this](int to) { StateWinOnEnd(to); });
}

void UIManager::StateStartOnStart() {
  Open(PanelStart, "start");
}
void UIManager::StateStartOnEnd(int) {
  Close(PanelStart, "start");
}
void UIManager::StatePlayOnStart() {
  Open(PanelPlay, "play");
}
void UIManager::StatePlayOnEnd(int) {
  Close(PanelPlay, "play");
}
void UIManager::StateLoseOnStart() {
  Open(PanelLose, "lose");
}
void UIManager::StateLoseOnEnd(int) {
  Close(PanelLose, "lose");
}
void UIManager::StateWinOnStart() {
  Open(PanelWin, "win");
}
void UIManager::StateWinOnEnd(int) {
  Close(PanelWin, "win");
}
