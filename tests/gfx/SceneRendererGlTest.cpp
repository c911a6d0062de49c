/*
 * Renders a small engine scene and checks both the picture and the frame data gathered from the
 * scene. The fixture builds a track, a player and a camera; Render steps the scene, draws it and
 * reads the pixels back. At and ScreenOf therefore speak of the last rendered frame, and a test
 * that changes the scene has to render again before it looks. The last test leaves drawing out and
 * runs the gathering step alone to count its allocations.
 */
#include "gfx/SceneRenderer.h"

#include <filesystem>
#include <memory>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrackShape.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "gfx/FrameCapture.h"
#include "gfx/GlContext.h"
#include "support/AllocationCounter.h"
#include "support/TestApp.h"

namespace gfx {
namespace {

constexpr int kWidth = 108, kHeight = 192;

// A straight track 50 units long with a gap from 10 to 14, a player ball on it and a sky from red at the
// top to blue at the bottom, seen from behind and above the player.
class SceneRendererGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<testing::GlContext>(kWidth, kHeight);
    if (!context_->Ready()) GTEST_SKIP() << "no display for an OpenGL ES 3 context";
    std::string error;
    ASSERT_TRUE(renderer_.Init("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error)) << error;

    sky_.SetSkyColors({1, 0, 0, 1}, {0, 0, 1, 1});
    // The setting is static and gets the address of a member of this fixture, so each test has to
    // set it again for its own material.
    engine::RenderSettings::SetSkyMaterial(&sky_);
    // Unlit, so the road shows as exactly 0.5 * 255, rounded to 128, and tests can compare for
    // equality.
    grey_.SetColor({0.5f, 0.5f, 0.5f, 1});
    grey_.SetUnlit(true);
    yellow_.SetColor({1, 1, 0, 1});
    yellow_.SetUnlit(true);

    engine::GameObject* track = app_.scene().CreateObject("track");
    track->AddComponent<engine::SplinePath>()->SetPoints({{0, 0, 0}, {0, 0, 25}, {0, 0, 50}});
    // The track starts at z = 0 and runs straight along z, so distances along it equal z: the gap
    // lies between z = 10 and z = 14. The road covers x from -3 to 3.
    track->AddComponent<engine::TrackShape>()->SetProfile({.halfWidth = 3, .gaps = {{10, 14}}});
    auto* ribbon = track->AddComponent<engine::MeshRenderer>();
    ribbon->SetMesh(engine::MeshKind::Track);
    ribbon->SetMaterial(&grey_);

    player_ = app_.scene().CreateObject("player");
    player_->SetTag("Player");
    // The sphere has a radius of 0.5, so at this height the ball just touches the track.
    player_->transform().SetPosition({0, 0.5f, 4});
    ball_ = player_->AddComponent<engine::MeshRenderer>();
    ball_->SetMesh(engine::MeshKind::Sphere);
    ball_->SetMaterial(&yellow_);

    engine::GameObject* camera = app_.scene().CreateObject("main camera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 4, -4});
    // The direction falls one unit for every two forward. From (0, 4, -4) it meets the track at z
    // = 4, right below the player.
    camera->transform().SetRotation(engine::LookRotation({0, -0.5f, 1}));
  }

  // Each call also moves the scene on by a sixtieth of a second, so effects grow older between two
  // pictures.
  void Render() {
    app_.scene().Frame(1.0f / 60);
    renderer_.Render(app_.scene(), kWidth, kHeight);
    pixels_ = ReadFramePixels(kWidth, kHeight);
  }

  // Pixels near `centre` (within radius) that are nearly white.
  int WhiteAround(glm::ivec2 centre, int radius) const {
    int white = 0;
    // Clamped to the picture, since At does not check its arguments. The area is a square and not
    // a circle: a radius of 12 covers up to 24 x 24 pixels.
    for (int y = std::max(centre.y - radius, 0); y < std::min(centre.y + radius, kHeight); ++y) {
      for (int x = std::max(centre.x - radius, 0); x < std::min(centre.x + radius, kWidth); ++x) {
        const auto [r, g, b] = At(x, y);
        if (r > 230 && g > 230 && b > 230) ++white;
      }
    }
    return white;
  }

  std::tuple<int, int, int> At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  // Where a world point lands on the picture, in pixels from the top-left corner.
  glm::ivec2 ScreenOf(glm::vec3 world) const {
    const FrameData& f = renderer_.Frame();
    const glm::vec4 clip = f.projection * f.view * glm::vec4(world, 1);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth),
            static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight)};
  }

  // Declared before the renderer, so the context is still there when the renderer is destroyed.
  std::unique_ptr<testing::GlContext> context_;
  testing_support::TestApp app_{"scene-render"};
  engine::Material sky_, grey_, yellow_;
  engine::GameObject* player_ = nullptr;
  engine::MeshRenderer* ball_ = nullptr;
  SceneRenderer renderer_;
  std::vector<unsigned char> pixels_;
};

TEST_F(SceneRendererGlTest, DrawsSkyTrackPlayerAndShadow) {
  Render();
  const auto path = std::filesystem::temp_directory_path() / "headstart_scene_render.png";
  std::string error;
  EXPECT_TRUE(CaptureFramePng(path.string(), kWidth, kHeight, &error)) << error;

  const auto [r, g, b] = At(kWidth / 2, 0);
  EXPECT_GT(r, 200) << "sky top";
  EXPECT_LT(b, 60) << "sky top";
  std::set<int> colours;
  // Packs the three channels into one number, yellow being 0xffff00, so the set's size is the
  // count of different colours.
  for (std::size_t i = 0; i < pixels_.size(); i += 4)
    colours.insert(pixels_[i] << 16 | pixels_[i + 1] << 8 | pixels_[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "not a blank picture";

  const glm::ivec2 ball = ScreenOf({0, 0.5f, 4});
  EXPECT_EQ(At(ball.x, ball.y), std::make_tuple(255, 255, 0));
  // Two units to the side is still on the road and clear of the ball.
  const glm::ivec2 road = ScreenOf({2, 0, 20});
  EXPECT_EQ(At(road.x, road.y), std::make_tuple(128, 128, 128));
  const glm::ivec2 gap = ScreenOf({0, 0, 12});
  EXPECT_NE(At(gap.x, gap.y), std::make_tuple(128, 128, 128)) << "the gap shows what is below";
  ASSERT_EQ(renderer_.Frame().shadows.size(), 1u);
  // The tolerance allows a shadow lifted slightly off the surface.
  EXPECT_NEAR(renderer_.Frame().shadows[0].centre.y, 0, 0.05f) << "on the track, under the ball";
  EXPECT_LE(renderer_.DrawCalls(), 4);  // sky, track, ball, shadow
}

TEST_F(SceneRendererGlTest, HiddenRenderersAndInactiveObjectsAreNotDrawn) {
  const glm::vec3 ballCentre(0, 0.5f, 4);
  ball_->Hide();
  Render();
  // Worked out once and used for all three pictures, because the camera does not move.
  const glm::ivec2 ball = ScreenOf(ballCentre);
  EXPECT_NE(At(ball.x, ball.y), std::make_tuple(255, 255, 0));
  ball_->Show();
  Render();
  EXPECT_EQ(At(ball.x, ball.y), std::make_tuple(255, 255, 0));
  player_->SetActive(false);
  Render();
  EXPECT_NE(At(ball.x, ball.y), std::make_tuple(255, 255, 0));
  // Deactivating the object has to take away its shadow as well as its ball.
  EXPECT_TRUE(renderer_.Frame().shadows.empty());
}

TEST_F(SceneRendererGlTest, NoShadowOverAGapOrOffTheTrack) {
  struct Case {
    glm::vec3 at;
    bool shadow;
  };
  // In turn: over the gap, beside the road (5 is beyond the half width of 3), below the track, and
  // high above solid road, the one place that gets a shadow.
  for (const Case& c : {Case{{0, 0.5f, 12}, false}, Case{{5, 0.5f, 20}, false}, Case{{0, -3, 20}, false},
                        Case{{2, 3, 20}, true}}) {
    player_->transform().SetPosition(c.at);
    Render();
    EXPECT_EQ(renderer_.Frame().shadows.size(), c.shadow ? 1u : 0u)
        << c.at.x << " " << c.at.y << " " << c.at.z;
  }
}

TEST_F(SceneRendererGlTest, ParticlesOfAnEffectAreDrawnUntilItRemovesItself) {
  engine::GameObject* puff = app_.scene().CreateObject("puff");
  puff->transform().SetPosition({0, 2, 6});
  auto* effect = puff->AddComponent<engine::ParticleEffect>();
  effect->SetBurst(12);
  effect->SetDuration(0.1f);
  effect->SetLifetime(0.2f);
  effect->SetColors({1, 1, 1, 1}, {1, 1, 1, 1});
  Render();
  EXPECT_EQ(renderer_.Frame().particles.size(), 12u);
  // Half a second is longer than the duration and the lifetime together, 0.1 + 0.2, so even the
  // youngest particle is gone. The effect pointer is not used after this.
  app_.scene().Advance(0.5f);
  Render();
  EXPECT_TRUE(renderer_.Frame().particles.empty());
}

TEST_F(SceneRendererGlTest, DrawsTheUiOverTheSceneInItsOrder) {
  // Without the picture's size the canvas could not be fitted to it, and the pixel positions below
  // depend on that fit.
  app_.scene().System<engine::UISystem>().SetScreenSize(kWidth, kHeight);
  engine::GameObject* canvas = app_.scene().CreateObject("canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = app_.scene().CreateObject("button", &canvas->transform());
  button->AddComponent<engine::UIRect>()->Pin({0.5f, 0.5f}, {400, 150});
  auto* image = button->AddComponent<engine::UIImage>();
  image->SetColor({0, 1, 0, 1});
  // Canvas units shrink by 108 / 540 = 0.2, so the corner radius is 6 pixels and the text size of
  // 100 becomes 20.
  image->SetCornerRadius(30);
  engine::GameObject* label = app_.scene().CreateObject("label", &button->transform());
  label->AddComponent<engine::UIRect>()->Stretch();
  auto* text = label->AddComponent<engine::UIText>();
  text->SetText("GO");
  text->SetFontSize(100);
  Render();
  // The canvas fits 540 x 960 into 108 x 192: the button is 80 x 30 pixels around the centre.
  EXPECT_EQ(At(kWidth / 2 + 34, kHeight / 2), std::make_tuple(0, 255, 0));
  // The button ends 40 pixels from the centre: 34 is inside it and 45 is past its edge.
  EXPECT_NE(At(kWidth / 2 + 45, kHeight / 2), std::make_tuple(0, 255, 0));
  EXPECT_GT(WhiteAround({kWidth / 2, kHeight / 2}, 12), 40) << "the label's ink, drawn after its button";
  image->SetColor({0, 1, 0, 0});
  Render();
  EXPECT_NE(At(kWidth / 2 + 34, kHeight / 2), std::make_tuple(0, 255, 0))
      << "a transparent image draws nothing";
}

TEST_F(SceneRendererGlTest, DrawsTextsStandingInTheWorld) {
  engine::GameObject* board = app_.scene().CreateObject("board");
  board->transform().SetPosition({0, 3, 10});
  auto* text = board->AddComponent<engine::TextMesh3D>();
  text->SetText("x5");
  text->SetSize(2);
  Render();
  EXPECT_GT(WhiteAround(ScreenOf({0, 3, 10}), 15), 30);
  text->SetColor({1, 1, 1, 0});
  Render();
  // Fully transparent text must be dropped while gathering, not just drawn without a visible
  // result.
  EXPECT_TRUE(renderer_.Frame().worldText.empty());
}

TEST_F(SceneRendererGlTest, GatheringASteadyFrameAllocatesNothing) {
  if (!testing_support::AllocationCounter::Available())
    GTEST_SKIP() << "allocations are counted in the sanitizer build";
  app_.scene().System<engine::UISystem>().SetScreenSize(kWidth, kHeight);
  engine::GameObject* canvas = app_.scene().CreateObject("canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* label = app_.scene().CreateObject("label", &canvas->transform());
  label->AddComponent<engine::UIRect>()->Stretch();
  label->AddComponent<engine::UIImage>()->SetCornerRadius(10);
  label->AddComponent<engine::UIText>()->SetText("Level 3");
  player_->AddComponent<engine::TextMesh3D>()->SetText("+2");
  auto* effect = app_.scene().CreateObject("sparks")->AddComponent<engine::ParticleEffect>();
  effect->SetLoop(true);
  effect->SetRate(20);

  FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error)) << error;
  TextLayout layout(atlas);
  UiBuilder ui(layout);
  // Borrows the renderer's meshes but fills a frame of its own, so no drawing is mixed into the
  // count.
  SceneGatherer gatherer(renderer_.Meshes(), ui);
  // The same frame is filled on every pass, so its lists have already grown to their working size
  // when the counting starts.
  FrameData frame;
  frame.screenSize = {kWidth, kHeight};
  // A second of frames: the effect's stream reaches its steady number of particles.
  for (int i = 0; i < 60; ++i) {
    app_.scene().Frame(1.0f / 60);
    gatherer.Gather(app_.scene(), frame);
  }
  // The scene steps before the counter exists, which keeps its own allocations out of the result.
  app_.scene().Frame(1.0f / 60);
  testing_support::AllocationCounter counter;
  gatherer.Gather(app_.scene(), frame);
  EXPECT_EQ(counter.Allocations(), 0);
  // A gatherer that found nothing would allocate nothing either, so the lists must hold something
  // for the zero to count.
  EXPECT_FALSE(frame.ui.empty());
  EXPECT_FALSE(frame.worldText.empty());
  EXPECT_FALSE(frame.particles.empty());
}

}  // namespace
}  // namespace gfx
