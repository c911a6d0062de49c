// The UI components of one object that layout and drawing look at, found in one pass over its components by
// exact type (the walk of the UI runs every frame; a type compare is far cheaper than a cast).
#pragma once

namespace engine {

class Canvas;
class Component;
class GameObject;
class UIGraphic;
class UIGroup;
class UIImage;
class UIRect;
class UIText;

struct UIParts {
  const Canvas* canvas = nullptr;
  const UIGroup* group = nullptr;
  const UIRect* rect = nullptr;
  bool safeArea = false;
  bool hasGraphic = false;

  static UIParts Of(const GameObject& object);
  // The component as an image or text, none for anything else.
  static const UIGraphic* AsGraphic(const Component& component);
  static const UIImage* AsImage(const Component& component);
  static const UIText* AsText(const Component& component);
};

}  // namespace engine
