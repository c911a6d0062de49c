/*
 * Open and close requests meet in PanelFade, which drops those that would not change the state and
 * passes the rest to FadeIn or FadeOut. These two keep the static list of open panels, switch
 * clicks on or off, raise the matching event and start the animation. Closing leaves the object
 * active so the animation can be seen; DeferredCheck deactivates it later. Registered blockers
 * hold an opening back in a waiting routine.
 */
#include "game/ui/Panel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/UIRect.h"
#include "game/core/ProcessorDeferredOperation.h"

void Panel::PanelList::OpenPanels() {
  for (const engine::Ref<Panel>& panel : list)
    if (Panel* p = panel.Get()) p->OpenPanel();
}

void Panel::PanelList::ClosePanels() {
  for (const engine::Ref<Panel>& panel : list)
    if (Panel* p = panel.Get()) p->PanelFade(FadeMode::Out);
}

void Panel::PanelList::VisitFields(engine::FieldVisitor& v) {
  v("list", list);
}

// The static list holds raw pointers, so a panel must leave it before its memory goes. After
// OnDestroy this second call finds nothing to erase.
Panel::~Panel() {
  Unlist();
}

void Panel::VisitFields(engine::FieldVisitor& v) {
  v("animator", animator);
  v("fading", fading);
  v("hideOnStart", hideOnStart);
  v("closeOnShadowClick", closeOnShadowClick);
  v("playShowHideAudio", playShowHideAudio);
  v("saveInitialPosition", saveInitialPosition);
}

void Panel::OnBegin() {
  if (engine::UIRect* rect = GetComponent<engine::UIRect>(); rect && !saveInitialPosition)
    rect->SetAnchoredPosition({0, 0});
  // Someone (the state machine) already opened or closed it before its first frame.
  if (curState != State::None) return;
  if (!hideOnStart) {
    OpenPanel();
    return;
  }
  // The state is still None here, so this counts as a real change and raises the hide event. The
  // object is then deactivated at once, without waiting for the deferred check.
  PanelFade(FadeMode::Out);
  gameObject().SetActive(false);
}

void Panel::OnDestroy() {
  Unlist();
}

void Panel::OpenPanel() {
  gameObject().SetActive(true);
  PanelFade(FadeMode::In);
}

void Panel::ClosePanel() {
  PanelFade(FadeMode::Out);
}

void Panel::TogglePanel(bool arg) {
  if (arg)
    OpenPanel();
  else
    PanelFade(FadeMode::Out);
}

void Panel::SetBlock(const void* blocker, bool arg) {
  auto found = std::find(blockersToShow.begin(), blockersToShow.end(), blocker);
  if (arg && found == blockersToShow.end()) blockersToShow.push_back(blocker);
  if (!arg && found != blockersToShow.end()) blockersToShow.erase(found);
}

Panel* Panel::UpperShaded() {
  // Openings are appended, so the reverse walk meets the newest first: with A and B shading and C
  // not, opened in that order, B is returned.
  for (auto it = curShowedPanels.rbegin(); it != curShowedPanels.rend(); ++it)
    if ((*it)->fading) return *it;
  return nullptr;
}

void Panel::PanelFade(FadeMode fadeMode) {
  // None equals neither target, so the first request passes in either direction.
  if (fadeMode == FadeMode::In && curState != State::Opened) FadeIn();
  if (fadeMode == FadeMode::Out && curState != State::Closed) FadeOut();
}

void Panel::FadeIn() {
  // The state stays as it was during the wait, and the panel is neither listed nor announced as
  // shown.
  if (!blockersToShow.empty()) {
    StartRoutine(OpenWhenUnblocked());
    return;
  }
  curShowedPanels.push_back(this);
  transform().SetAsLastSibling();
  curState = State::Opened;
  TakeClicks(true);
  onPanelShow.Raise();
  ScheduleDeferredCheck();
  Play(AnimKeyPanelFadeIn);
}

void Panel::FadeOut() {
  Unlist();
  curState = State::Closed;
  // A closing panel takes no clicks: a second tap on its button must not act twice.
  TakeClicks(false);
  onPanelHide.Raise();
  ScheduleDeferredCheck();
  Play(AnimKeyPanelFadeOut);
}

engine::Routine Panel::OpenWhenUnblocked() {
  co_await engine::WaitUntil([this] { return blockersToShow.empty(); });
  // Goes through PanelFade again, so a panel that was opened during the wait is not listed twice.
  PanelFade(FadeMode::In);
}

void Panel::ScheduleDeferredCheck() {
  ProcessorDeferredOperation* processor = ProcessorDeferredOperation::Default();
  if (!processor) {
    engine::Log::Error("Panel " + gameObject().Name() + ": no deferred-operation processor in the scene");
    return;
  }
  processor->Add(Callback(&Panel::DeferredCheck), true, false, 1.0f);
}

void Panel::DeferredCheck() {
  // The state is read anew because the panel may have been reopened since the check was scheduled.
  if (curState == State::Closed) gameObject().SetActive(false);
}

void Panel::TakeClicks(bool on) {
  engine::UIGroup* group = GetComponent<engine::UIGroup>();
  if (!group) group = gameObject().AddComponent<engine::UIGroup>();
  group->SetInteractable(on);
}

void Panel::Play(const char* state) {
  if (engine::PanelAnimator* a = animator.Get()) a->Play(state);
}

void Panel::Unlist() {
  std::erase(curShowedPanels, this);
}
