/*
 * Steps a scene with a camera, a player and its collect text by hand and checks the life of the
 * text, from the first pickup to its removal. The tests call SetupText at chosen moments and move
 * the clock with RunTo, whose times count from the start of the scene and not from the last
 * pickup. The text destroys itself at the end, so its survival is read through a Ref and not
 * through the plain pointer.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/ui/TextMesh3D.h"
#include "game/ui/CollectText.h"
#include "support/TestApp.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;
// One physics step: the facing turns once per step.
constexpr float kStep = 0.02f;

// A camera behind and above a player, and the player's collect text.
struct TextScene {
  explicit TextScene(const std::string& name) : app(name) {
    engine::GameObject* camera = app.scene().CreateObject("camera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 5, -10});
    player = app.scene().CreateObject("player");
    // As a child of the player the text is carried along when the player moves; the facing test
    // relies on this.
    engine::GameObject* object = app.scene().CreateObject("collect text", &player->transform());
    label = object->AddComponent<engine::TextMesh3D>();
    text = object->AddComponent<CollectText>();
    ref = text;
  }
  // Runs frames until `seconds` have passed since the start of the scene.
  void RunTo(float seconds) {
    while (app.scene().GetClock().time < seconds - 1e-4) app.scene().Frame(kFrame);
  }
  bool Alive() const { return static_cast<bool>(ref); }

  testing_support::TestApp app;
  engine::GameObject* player;
  engine::TextMesh3D* label;
  CollectText* text;
  engine::Ref<CollectText> ref;
};

TEST(CollectTextTest, QuickPickupsAddUpAndTheTextGoesAQuarterSecondAfterTheLastSecond) {
  TextScene s("collect-add");
  s.text->SetupText(1, {0, 2, 0});
  EXPECT_EQ(s.label->Text(), "+1");
  s.RunTo(0.4f);
  s.text->SetupText(1, {0, 2, 1});
  EXPECT_EQ(s.label->Text(), "+2");
  s.RunTo(0.9f);
  s.text->SetupText(1, {0, 2, 2});
  EXPECT_EQ(s.label->Text(), "+3");
  // The last pickup was at 0.9 s; one second of waiting and a quarter second of fading end at 2.15
  // s, between the two checks.
  s.RunTo(2.1f);
  EXPECT_TRUE(s.Alive());
  s.RunTo(2.2f);
  EXPECT_FALSE(s.Alive());
}

TEST(CollectTextTest, PopsAtEachPickupAndRisesAndFadesAtTheEnd) {
  TextScene s("collect-pop");
  s.text->SetupText(2, {0, 2, 0});
  s.RunTo(0.25f);
  EXPECT_NEAR(s.text->transform().LocalScale().x, 1.3f, 1e-3f);
  s.RunTo(0.45f);
  EXPECT_NEAR(s.text->transform().LocalScale().x, 1.0f, 1e-3f);
  s.RunTo(1.0f);
  EXPECT_NEAR(s.text->transform().Position().y, 2.0f, 1e-4f);
  EXPECT_EQ(s.label->Color(), (engine::Color{1, 1, 1, 1}));
  // 0.2 of the 0.25 s of the fade are over, and out-quad gives 1 - 0.2 x 0.2 = 0.96. With a full
  // rise of half a unit the height is 2 + 0.48, and the alpha is 1 - 0.96 = 0.04.
  s.RunTo(1.2f);
  ASSERT_TRUE(s.Alive());
  // Four fifths of the way with the default ease (out-quad): 96 % of the rise and of the fade.
  EXPECT_NEAR(s.text->transform().Position().y, 2.48f, 0.01f);
  EXPECT_NEAR(s.label->Color().a, 0.04f, 0.01f);
}

TEST(CollectTextTest, EachPickupRestartsTheWait) {
  TextScene s("collect-restart");
  for (float at : {0.0f, 0.8f, 1.6f}) {
    s.RunTo(at);
    s.text->SetupText(1, {0, 2, 0});
  }
  // Counted from the pickup at 1.6 s, the end comes at 2.85 s.
  s.RunTo(2.8f);
  EXPECT_TRUE(s.Alive());
  EXPECT_EQ(s.text->Count(), 3);
  s.RunTo(2.9f);
  EXPECT_FALSE(s.Alive());
}

TEST(CollectTextTest, PickupWhileFadingCountsButTheFadeStillRemovesTheText) {
  TextScene s("collect-fading");
  s.text->SetupText(1, {0, 2, 0});
  s.RunTo(1.1f);
  // 1.1 s lies inside the fade, which runs from 1.0 to 1.25 s. If this pickup restarted the wait,
  // the text would live until 2.35 s.
  s.text->SetupText(4, {0, 2, 0});
  EXPECT_EQ(s.label->Text(), "+5");
  s.RunTo(1.3f);
  EXPECT_FALSE(s.Alive());
}

TEST(CollectTextTest, TurnsItsForwardAxisAwayFromTheCamera) {
  TextScene s("collect-facing");
  s.text->SetupText(1, {3, 2, 4});
  s.app.scene().Frame(kStep);
  const Vec3 away = glm::normalize(Vec3(3, 2, 4) - Vec3(0, 5, -10));
  EXPECT_NEAR(glm::dot(s.text->transform().Forward(), away), 1.0f, 1e-4f);
  // Takes the text with it from (3, 2, 4) to (-3, 2, 4), so the direction from the camera changes.
  s.player->transform().SetPosition({-6, 0, 0});
  s.app.scene().Frame(kStep);
  const Vec3 moved = glm::normalize(Vec3(-3, 2, 4) - Vec3(0, 5, -10));
  EXPECT_NEAR(glm::dot(s.text->transform().Forward(), moved), 1.0f, 1e-4f);
}

}  // namespace
