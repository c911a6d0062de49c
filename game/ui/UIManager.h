// The game's state machine: five states, each with an enter and a leave handler that open and close that
// state's screen panel. Reached through UIManager::Default(), recorded by the constructor.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Panel;
namespace engine {
class AudioSource;
class Canvas;
class GameObject;
}  // namespace engine

class StateDefault {
 public:
  using TransitionCondition = std::function<bool(int from)>;
  StateDefault();
  TransitionCondition Condition;
  std::function<void()> Handle;
  std::function<void()> OnStart;
  std::function<void(int)> OnEnd;
};

class Functions {
 public:
  // Fails with std::invalid_argument when stateId is already in the map (a duplicate key).
  static void AddState(std::map<int, StateDefault>& statesMap, int stateId, std::function<void()> OnStart,
                       std::function<void(int)> OnEnd);
};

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
  void SetCurState(State value);
  void Click();
  void ExitGame();
  void SetHighlightUIElement(engine::GameObject* go, bool arg);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;

 private:
  static inline UIManager* _default = nullptr;
  engine::Ref<engine::AudioSource> _audioSource;
  State curState = State::None;
  std::map<int, StateDefault> statesMap;
};
