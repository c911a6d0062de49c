// Walks the enabled canvases and lists, in draw order, what they draw and what takes the pointer.
//
// Draw order: each root canvas, and each nested canvas with its sorting override, is a layer; layers draw by
// sorting order, equal orders in hierarchy order (a nested layer after its parent). Inside a layer objects
// draw depth first in sibling order, an object's graphics in component order before its children.
// Inactive objects, disabled components and disabled canvases hide their whole branch.
//
// Hit list: the graphics with raycastTarget under groups that all block raycasts, in the same order (so the
// topmost is the last), fully transparent ones included. Both lists keep their capacity between walks.
#pragma once

#include <vector>

#include "engine/ui/LayoutFrame.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIParts.h"

namespace engine {

class Canvas;
class GameObject;
class UIGraphic;

struct UIHitItem {
  ScreenRect rect;
  const GameObject* object = nullptr;
  bool interactable = true;  // no group above it turns interaction off
};

class UICollector {
 public:
  UICollector();

  void Collect(const std::vector<Canvas*>& canvases, Vec2 screenSize, const ScreenRect& safeArea);
  const std::vector<UIDrawItem>& Draws() const { return draws_; }
  const std::vector<UIHitItem>& Hits() const { return hits_; }

 private:
  struct Branch {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
  };
  struct Layer {
    const Canvas* canvas;
    LayoutFrame frame;
    Branch branch;
    size_t drawBegin = 0, drawEnd = 0, hitBegin = 0, hitEnd = 0;
  };

  void Walk(const GameObject& object, const UIParts& parts, const LayoutFrame& frame, Branch branch,
            bool layerRoot);
  void Emit(const UIGraphic& graphic, const GameObject& object, const LayoutFrame& frame,
            const Branch& branch);
  void SortLayers();

  std::vector<Layer> layers_;
  std::vector<UIDrawItem> walkDraws_;
  std::vector<UIHitItem> walkHits_;
  std::vector<UIDrawItem> draws_;
  std::vector<UIHitItem> hits_;
};

}  // namespace engine
