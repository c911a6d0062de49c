/*
 * Turns pointer downs, moves and ups into button clicks and drag handler events. Down claims a
 * free press slot and stores in it the button and the drag target found by walking up from the
 * topmost hit. Move and Up find that slot again by pointer id, so a press keeps its drag target
 * wherever the pointer goes. Every press finishes in End, which clicks only if the release is over
 * the button that was pressed.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UIButton.h"

namespace engine {
namespace {

// The most handlers on one object that receive an event; further ones, in component order, are
// passed over.
constexpr int kMaxHandlers = 8;

enum class Phase { Down, Drag, Up };

DragHandler* HandlerOf(const Component* component, DragHandlerTypes& types) {
  // Checked on each call and ahead of the lookup, because the remembered types say nothing about
  // whether a component is enabled now.
  if (!component->IsActiveAndEnabled()) return nullptr;
  return types.Of(*component);
}

bool HasHandler(const GameObject& object, DragHandlerTypes& types) {
  for (const Component* component : object.Components())
    if (HandlerOf(component, types)) return true;
  return false;
}

GameObject* DragTargetOf(const GameObject& hit, DragHandlerTypes& types) {
  // Starts at the hit object itself, so the nearest object with an enabled handler takes the whole
  // press.
  for (Transform* t = &hit.transform(); t; t = t->Parent())
    if (HasHandler(t->gameObject(), types)) return &t->gameObject();
  return nullptr;
}

UIButton* ButtonOf(const GameObject& hit) {
  // A disabled button is skipped and the search goes on upward. One that is enabled but not
  // interactable still ends the search, so a press on it does not reach a button further up.
  for (const Transform* t = &hit.transform(); t; t = t->Parent())
    if (UIButton* button = t->gameObject().GetComponent<UIButton>(); button && button->IsActiveAndEnabled())
      return button;
  return nullptr;
}

// Handlers may destroy or disable one another: they are gathered first and checked again before each call
// (a component that still stands is still of its class, so its handler side stays).
void Send(GameObject* target, Phase phase, const PointerEvent& event, DragHandlerTypes& types) {
  if (!target) return;
  std::array<Ref<Component>, kMaxHandlers> components;
  std::array<DragHandler*, kMaxHandlers> handlers;
  int count = 0;
  for (const Component* component : target->Components()) {
    if (count == kMaxHandlers) break;
    if (DragHandler* handler = HandlerOf(component, types))
      components[count] = component, handlers[count++] = handler;
  }
  for (int i = 0; i < count; ++i) {
    const Component* component = components[i].Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    DragHandler* handler = handlers[i];
    switch (phase) {
      case Phase::Down:
        handler->OnPointerDown(event);
        break;
      case Phase::Drag:
        handler->OnDrag(event);
        break;
      case Phase::Up:
        handler->OnPointerUp(event);
        break;
    }
  }
}

}  // namespace

// Searches from the back, so where rectangles overlap the later item wins. The result points into
// `hits` and lasts only as long as that list is unchanged.
const UIHitItem* PointerRouter::TopHit(const std::vector<UIHitItem>& hits, Vec2 position) {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    if (it->rect.Contains(position)) return &*it;
  return nullptr;
}

void PointerRouter::Down(int pointerId, Vec2 position, const std::vector<UIHitItem>& hits) {
  // A second down from a pointer still held ends the first press without a click, which keeps one
  // slot per pointer id.
  if (Press* earlier = Find(pointerId)) End(*earlier, position, nullptr);
  Press* press = nullptr;
  for (Press& slot : presses_)
    if (!slot.active && !press) press = &slot;
  // With every slot taken the press is dropped: later moves of this pointer return false and its
  // release does nothing.
  if (!press) return;
  *press = {true, pointerId, position, position, nullptr, nullptr};
  const UIHitItem* hit = TopHit(hits, position);
  if (!hit) return;
  UIButton* button = ButtonOf(*hit->object);
  if (button && button->Interactable() && hit->interactable) {
    press->button = button;
    button->SetPressed(true);
  }
  GameObject* target = DragTargetOf(*hit->object, handlerTypes_);
  // Stored before the event goes out, so a press ended from inside a handler still sends its
  // release to this target.
  press->dragTarget = target;
  Send(target, Phase::Down, {pointerId, position, {0, 0}, position}, handlerTypes_);
}

bool PointerRouter::Move(int pointerId, Vec2 position) {
  Press* press = Find(pointerId);
  if (!press) return false;
  const Vec2 delta = position - press->lastPosition;
  // A pointer that has not moved sends no drag event, but true still tells the caller that it
  // holds a press.
  if (delta == Vec2(0, 0)) return true;
  press->lastPosition = position;
  Send(press->dragTarget.Get(), Phase::Drag, {pointerId, position, delta, press->pressPosition},
       handlerTypes_);
  return true;
}

void PointerRouter::Up(int pointerId, Vec2 position, const std::vector<UIHitItem>& hits) {
  Press* press = Find(pointerId);
  if (!press) return;
  const UIHitItem* hit = TopHit(hits, position);
  // A release over nothing, or over an item that is not interactable, passes no button and so
  // cannot click.
  End(*press, position, hit && hit->interactable ? ButtonOf(*hit->object) : nullptr);
}

void PointerRouter::CancelAll() {
  for (Press& press : presses_)
    if (press.active) End(press, press.lastPosition, nullptr);
}

bool PointerRouter::IsDown(int pointerId) const {
  for (const Press& press : presses_)
    if (press.active && press.id == pointerId) return true;
  return false;
}

PointerRouter::Press* PointerRouter::Find(int pointerId) {
  for (Press& press : presses_)
    if (press.active && press.id == pointerId) return &press;
  return nullptr;
}

void PointerRouter::End(Press& press, Vec2 position, const UIButton* releaseButton) {
  // The slot is copied and cleared before any handler runs, so a handler that leads back into the
  // router finds this press already over and cannot end it twice.
  const Press ended = press;
  press = Press{};
  // Decided before the handlers run, as they may destroy either button.
  const bool click = ended.button && ended.button.Get() == releaseButton;
  Send(ended.dragTarget.Get(), Phase::Up, {ended.id, position, {0, 0}, ended.pressPosition}, handlerTypes_);
  // Read again after the handlers, which may have destroyed the button.
  UIButton* button = ended.button.Get();
  if (!button) return;
  button->SetPressed(false);
  // Comes last: the button is already released when its click runs, and nothing here touches it
  // afterwards.
  if (click) button->Click();
}

}  // namespace engine
