/*
 * Makes the UI component types known to the registry, one call for each type. UIGraphic has no
 * entry: its constructor is protected, so it serves only as a base for types such as UIImage.
 */
#include "engine/ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISafeArea.h"
#include "engine/ui/UIText.h"

namespace engine {

void RegisterUIComponents() {
  ComponentRegistry::Register<Canvas>();
  ComponentRegistry::Register<UIRect>();
  ComponentRegistry::Register<UISafeArea>();
  ComponentRegistry::Register<UIImage>();
  ComponentRegistry::Register<UIText>();
  ComponentRegistry::Register<UIButton>();
  ComponentRegistry::Register<UIGroup>();
  ComponentRegistry::Register<PanelAnimator>();
  ComponentRegistry::Register<TextMesh3D>();
}

}  // namespace engine
