/*
 * Builds the draw and hit lists in two stages. Collect first walks layer after layer into scratch
 * vectors, each layer noting the index range it filled; SortLayers then orders the layers, and
 * their ranges are copied into the final lists. Group settings travel down the walk by value in
 * Branch, so a group never affects its siblings. The results hold raw pointers and text views into
 * the scene, so they must be collected again after it changes.
 */
#include "engine/ui/UICollector.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {

constexpr size_t kReservedLayers = 16;
constexpr size_t kReservedItems = 256;

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->Parent(); t = t->Parent()) ++depth;
  return depth;
}

// Whether `a` comes before `b` in a depth-first walk of the scene.
bool HierarchyBefore(const Transform* a, const Transform* b) {
  // The deeper transform first climbs to the depth of the other. Meeting it on the way means that
  // one is an ancestor, which a depth-first walk visits earlier.
  int depthA = Depth(a), depthB = Depth(b);
  for (; depthA > depthB; --depthA) {
    a = a->Parent();
    if (a == b) return false;
  }
  for (; depthB > depthA; --depthB) {
    b = b->Parent();
    if (b == a) return true;
  }
  if (a == b) return false;
  while (a->Parent() != b->Parent()) a = a->Parent(), b = b->Parent();
  // Both now share a parent, or are both roots, so sibling order decides.
  return a->SiblingIndex() < b->SiblingIndex();
}

}  // namespace

UICollector::UICollector() {
  layers_.reserve(kReservedLayers);
  walkDraws_.reserve(kReservedItems);
  walkHits_.reserve(kReservedItems);
  draws_.reserve(kReservedItems);
  hits_.reserve(kReservedItems);
}

void UICollector::Collect(const std::vector<Canvas*>& canvases, Vec2 screenSize, const ScreenRect& safeArea) {
  layers_.clear();
  walkDraws_.clear();
  walkHits_.clear();
  for (const Canvas* canvas : canvases)
    if (canvas->IsActiveAndEnabled() && canvas->IsRoot())
      layers_.push_back({canvas, LayoutFrame::Root(*canvas, screenSize, safeArea), Branch{}});
  // Walking a layer may add the nested layers it finds; they are walked in turn.
  for (size_t i = 0; i < layers_.size(); ++i) {
    // A copy, because Walk may push onto layers_ and move its elements; the ranges below are
    // written through the index for the same reason.
    const Layer layer = layers_[i];
    const size_t drawBegin = walkDraws_.size(), hitBegin = walkHits_.size();
    const GameObject& object = layer.canvas->gameObject();
    Walk(object, UIParts::Of(object), layer.frame, layer.branch, true);
    layers_[i].drawBegin = drawBegin;
    layers_[i].drawEnd = walkDraws_.size();
    layers_[i].hitBegin = hitBegin;
    layers_[i].hitEnd = walkHits_.size();
  }
  SortLayers();
  draws_.clear();
  hits_.clear();
  for (const Layer& layer : layers_) {
    draws_.insert(draws_.end(), walkDraws_.begin() + layer.drawBegin, walkDraws_.begin() + layer.drawEnd);
    hits_.insert(hits_.end(), walkHits_.begin() + layer.hitBegin, walkHits_.begin() + layer.hitEnd);
  }
}

void UICollector::Walk(const GameObject& object, const UIParts& parts, const LayoutFrame& frame,
                       Branch branch, bool layerRoot) {
  // The layer's own canvas skips this test; otherwise a sorting override would add the same layer
  // again without end.
  if (!layerRoot && parts.canvas) {
    if (!parts.canvas->IsActiveAndEnabled()) return;
    if (parts.canvas->OverrideSorting()) {
      // The branch is stored before this object's own group is applied, since the layer's own walk
      // applies it. Applied twice, an alpha of 0.5 would end as 0.25.
      layers_.push_back({parts.canvas, frame, branch});
      return;
    }
  }
  if (parts.group && parts.group->IsActiveAndEnabled()) {
    branch.alpha *= parts.group->Alpha();
    branch.blocks = branch.blocks && parts.group->BlocksRaycasts();
    branch.interactable = branch.interactable && parts.group->Interactable();
  }
  if (parts.hasGraphic)
    for (const Component* component : object.Components())
      if (const UIGraphic* graphic = UIParts::AsGraphic(*component); graphic && graphic->IsActiveAndEnabled())
        Emit(*graphic, object, frame, branch);
  for (const Transform* child : object.transform().Children()) {
    const GameObject& next = child->gameObject();
    if (!next.ActiveInHierarchy()) continue;
    const UIParts nextParts = UIParts::Of(next);
    Walk(next, nextParts, frame.Child(next, nextParts), branch, false);
  }
}

void UICollector::Emit(const UIGraphic& graphic, const GameObject& object, const LayoutFrame& frame,
                       const Branch& branch) {
  if (frame.rect.Empty()) return;
  UIDrawItem item;
  item.rect = frame.ToScreen(frame.rect);
  item.graphic = &graphic;
  item.color = graphic.DrawColor();
  item.color.a *= branch.alpha;
  // Recorded before the alpha and text checks below, so invisible graphics and empty texts still
  // take the pointer.
  if (graphic.RaycastTarget() && branch.blocks)
    walkHits_.push_back({item.rect, &object, branch.interactable});
  if (item.color.a <= 0) return;
  if (const UIImage* image = UIParts::AsImage(graphic)) {
    item.kind = UIDrawKind::Image;
    item.cornerRadius = image->CornerRadius() * frame.UnitPixels();
  } else if (const UIText* text = UIParts::AsText(graphic)) {
    if (text->Text().empty()) return;
    item.kind = UIDrawKind::Text;
    item.text = text->Text();
    item.fontSize = text->FontSize() * frame.UnitPixels();
    item.hAlign = text->HAlign();
    item.vAlign = text->VAlign();
    item.bold = text->Bold();
  } else {
    return;
  }
  walkDraws_.push_back(item);
}

void UICollector::SortLayers() {
  // A handful of layers: an insertion sort, stable and without a buffer.
  for (size_t i = 1; i < layers_.size(); ++i) {
    // A copy, since shifting the layers up overwrites this slot.
    const Layer layer = layers_[i];
    size_t j = i;
    for (; j > 0; --j) {
      const Layer& before = layers_[j - 1];
      const int a = before.canvas->SortingOrder(), b = layer.canvas->SortingOrder();
      const bool after =
          a > b || (a == b && HierarchyBefore(&layer.canvas->transform(), &before.canvas->transform()));
      // Equal orders keep moving only while hierarchy demands it. With orders 0, 5, 0 the last
      // layer passes the 5 and stops at the first 0, unless it comes earlier in the scene.
      if (!after) break;
      layers_[j] = layers_[j - 1];
    }
    layers_[j] = layer;
  }
}

}  // namespace engine
