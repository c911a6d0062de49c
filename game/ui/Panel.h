// The fading container of a screen. Opening activates the object, draws it above its sibling panels and plays
// "Panel In"; closing plays "Panel Out", takes no more clicks, and the object is deactivated by a deferred
// check about a second later if the panel is still closed then. Every real change raises OnPanelShow or
// OnPanelHide; requests that would not change the state are ignored. The open panels are listed, oldest
// first, for UpperShaded().
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class PanelAnimator;
}

class Panel : public engine::Component {
  ENGINE_COMPONENT(Panel)

 public:
  enum class FadeMode : int32_t { In = 0, Out = 1 };
  enum class State : int32_t { None = 0, Opened = 1, Closed = 2 };

  // A group of panels opened or closed together.
  struct PanelList {
    std::vector<engine::Ref<Panel>> list;
    void OpenPanels();
    void ClosePanels();
    void VisitFields(engine::FieldVisitor& v);
  };

  static constexpr const char* EventKeyOnPanelOpen = "EventOnPanelOpen";
  static constexpr const char* EventKeyOnPanelClose = "EventOnPanelClose";
  static constexpr const char* AnimKeyPanelFadeIn = "Panel In";
  static constexpr const char* AnimKeyPanelFadeOut = "Panel Out";

  engine::Ref<engine::PanelAnimator> animator;
  bool fading = false;
  bool hideOnStart = true;
  bool closeOnShadowClick = false;
  bool playShowHideAudio = false;
  bool saveInitialPosition = false;

  ~Panel() override;

  void OpenPanel();
  void ClosePanel();
  void TogglePanel(bool arg);
  // While any blocker is registered the panel does not open; it opens once the last one is removed.
  void SetBlock(const void* blocker, bool arg);
  State CurState() const { return curState; }
  // The most recently opened panel that shades the screen, or none.
  static Panel* UpperShaded();

  engine::Event& OnPanelShow() { return onPanelShow; }
  engine::Event& OnPanelHide() { return onPanelHide; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnBegin() override;
  void OnDestroy() override;

 private:
  void PanelFade(FadeMode fadeMode);
  void FadeIn();
  void FadeOut();
  void ScheduleDeferredCheck();
  void DeferredCheck();
  void TakeClicks(bool on);
  void Play(const char* state);
  void Unlist();
  engine::Routine OpenWhenUnblocked();

  static inline std::vector<Panel*> curShowedPanels;

  engine::Event onPanelShow;
  engine::Event onPanelHide;
  State curState = State::None;
  std::vector<const void*> blockersToShow;
};
