// The game's state machine: five states, each with an enter and a leave handler that open and close that
// state's screen panel. Reached through UIManager::Default(), recorded by the constructor.
#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/Functions.h"
#include "game/ui/StateDefault.h"

class Panel;
namespace engine {
class AudioSource;
class Canvas;
class GameObject;
}  // namespace engine

class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager)

 public:
  enum class State : int32_t { None = 0, Start = 1, Play = 2, Lose = 3, Win = 4 };

  UIManager();
  ~UIManager() override;
  static UIManager* Default() { return _default; }

  engine::Ref<engine::Canvas> MainCanvas;
  engine::Ref<Panel> PanelStart;
  engine::Ref<Panel> PanelPlay;
  engine::Ref<Panel> PanelLose;
  engine::Ref<Panel> PanelWin;

  State CurState() const { return curState; }
  // Leaves the current state and enters `value`; a request for the current or an unknown state is ignored.
  void SetCurState(State value);
  // Plays the click sound of the UI buttons.
  void Click();
  void ExitGame();
  // Draws `go` above the rest of its canvas (true) or back in its place (false).
  void SetHighlightUIElement(engine::GameObject* go, bool arg);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;

 private:
  void SetupStateStart();
  void SetupStatePlay();
  void SetupStateLose();
  void SetupStateWin();
  void StateStartOnStart();
  void StateStartOnEnd(int stateTo);
  void StatePlayOnStart();
  void StatePlayOnEnd(int stateTo);
  void StateLoseOnStart();
  void StateLoseOnEnd(int stateTo);
  void StateWinOnStart();
  void StateWinOnEnd(int stateTo);

  static inline UIManager* _default = nullptr;
  engine::Ref<engine::AudioSource> _audioSource;
  State curState = State::None;
  std::map<int, StateDefault> statesMap;
};
