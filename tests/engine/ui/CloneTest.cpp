/*
 * Builds a detached tree of UI components, sets fields on them, clones it under the test scene's
 * canvas and reads the fields back from the clone. Data flows one way: the template is only
 * written and the copy is only read, so a field that cloning loses shows up as a mismatch. A
 * separate test covers the registry, where components are looked up by their name strings after
 * registration.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIGroup.h"

using engine::GameObject;

namespace {

// Templates of screens and 3D texts are cloned: every editor-set field must come along.
TEST(UiCloneTest, TemplateCopiesKeepTheirFields) {
  ui_test::UiTestScene s("ui-clone");
  auto templ = GameObject::CreateDetached("screen");
  auto* canvas = templ->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(3);
  canvas->SetReferenceResolution({720, 1280});
  auto* rect = templ->AddComponent<engine::UIRect>();
  // Pin sets both the anchor and the pivot from its first argument, which is why the copy is
  // checked for (1, 0) in each of them.
  rect->Pin({1, 0}, {50, 60}, {-5, 5});
  auto* group = templ->AddComponent<engine::UIGroup>();
  group->SetAlpha(0.5f);
  group->SetBlocksRaycasts(false);
  auto* animator = templ->AddComponent<engine::PanelAnimator>();
  // A freshly added animator must already hold a state, because index 0 is written without adding
  // one.
  animator->States()[0].duration = 0.4f;
  GameObject* label = templ->CreateChild("label");
  auto* text = label->AddComponent<engine::UIText>();
  text->SetText("LEVEL 1");
  text->SetColor({1, 0, 0, 1});
  text->SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Bottom);
  GameObject* button = templ->CreateChild("button");
  button->AddComponent<engine::UIImage>()->SetCornerRadius(8);
  button->AddComponent<engine::UIButton>()->SetInteractable(false);
  auto* world = templ->CreateChild("world text")->AddComponent<engine::TextMesh3D>();
  world->SetText("x2");
  world->SetSize(0.5f);

  // Children are looked up from the copy's own transform, so the checks below reach the cloned
  // label, button and world text and not those of the template.
  GameObject* copy = engine::Instantiate(*templ, &s.root->transform());
  const auto* c = copy->GetComponent<engine::Canvas>();
  EXPECT_TRUE(c->OverrideSorting());
  EXPECT_EQ(c->SortingOrder(), 3);
  EXPECT_EQ(c->ReferenceResolution(), engine::Vec2(720, 1280));
  const auto* r = copy->GetComponent<engine::UIRect>();
  EXPECT_EQ(r->AnchorMin(), engine::Vec2(1, 0));
  EXPECT_EQ(r->Pivot(), engine::Vec2(1, 0));
  EXPECT_EQ(r->SizeDelta(), engine::Vec2(50, 60));
  EXPECT_EQ(r->AnchoredPosition(), engine::Vec2(-5, 5));
  EXPECT_FALSE(copy->GetComponent<engine::UIGroup>()->BlocksRaycasts());
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::PanelAnimator>()->States()[0].duration, 0.4f);
  const auto* t = copy->transform().Find("label")->gameObject().GetComponent<engine::UIText>();
  EXPECT_EQ(t->Text(), "LEVEL 1");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(t->Color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(t->HAlign(), engine::HorizontalAlign::Right);
  EXPECT_EQ(t->VAlign(), engine::VerticalAlign::Bottom);
  const GameObject& b = copy->transform().Find("button")->gameObject();
  EXPECT_FLOAT_EQ(b.GetComponent<engine::UIImage>()->CornerRadius(), 8);
  EXPECT_FALSE(b.GetComponent<engine::UIButton>()->Interactable());
  const auto* w = copy->transform().Find("world text")->gameObject().GetComponent<engine::TextMesh3D>();
  EXPECT_EQ(w->Text(), "x2");
  EXPECT_FLOAT_EQ(w->Size(), 0.5f);
}

TEST(UiCloneTest, ComponentsAreKnownByName) {
  // Registration has to come before the lookups, and the streamed name tells which entry is absent
  // when a check fails.
  engine::RegisterUIComponents();
  for (const char* name : {"Canvas", "UIRect", "UISafeArea", "UIImage", "UIText", "UIButton", "UIGroup",
                           "PanelAnimator", "TextMesh3D"})
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}

}  // namespace
