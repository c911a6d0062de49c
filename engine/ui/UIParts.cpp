/*
 * Sorts an object's components into the slots that layout and drawing read, comparing type
 * descriptors by address. An exact match is what the static casts rely on.
 */
#include "engine/ui/UIParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISafeArea.h"
#include "engine/ui/UIText.h"

namespace engine {

UIParts UIParts::Of(const GameObject& object) {
  static const ComponentType* const canvasType = &Canvas::StaticType();
  static const ComponentType* const groupType = &UIGroup::StaticType();
  static const ComponentType* const rectType = &UIRect::StaticType();
  static const ComponentType* const safeAreaType = &UISafeArea::StaticType();
  UIParts parts;
  for (const Component* component : object.Components()) {
    const ComponentType* type = &component->Type();
    // The first canvas, group and rect win, and they are recorded even when disabled, so the
    // caller has to check that, as UICollector::Walk does for canvas and group.
    if (type == canvasType && !parts.canvas)
      parts.canvas = static_cast<const Canvas*>(component);
    else if (type == groupType && !parts.group)
      parts.group = static_cast<const UIGroup*>(component);
    else if (type == rectType && !parts.rect)
      parts.rect = static_cast<const UIRect*>(component);
    else if (type == safeAreaType)
      parts.safeArea = component->IsActiveAndEnabled();
    else if (AsGraphic(*component))
      parts.hasGraphic = true;
  }
  return parts;
}

const UIGraphic* UIParts::AsGraphic(const Component& component) {
  // Anything that is neither image nor text ends as null, so a new kind of graphic stays out of
  // the walk until it is added here.
  if (const UIImage* image = AsImage(component)) return image;
  return AsText(component);
}

const UIImage* UIParts::AsImage(const Component& component) {
  static const ComponentType* const imageType = &UIImage::StaticType();
  return &component.Type() == imageType ? static_cast<const UIImage*>(&component) : nullptr;
}

const UIText* UIParts::AsText(const Component& component) {
  static const ComponentType* const textType = &UIText::StaticType();
  return &component.Type() == textType ? static_cast<const UIText*>(&component) : nullptr;
}

}  // namespace engine
