/*
 * Assembles a playable-looking level from engine objects, in one call to Build. The spline comes
 * first, because items, obstacles and the runner are all placed by asking it for points and
 * directions. Sparks, count and camera are tied to the player's transform, so moving the player
 * moves them too. BuildScreen adds the flat interface last. Materials belong to this object while
 * the renderers get plain pointers, so it should live as long as the scene draws with them.
 */
#include "app/desktop/DemoScene.h"

#include "app/desktop/DemoRunner.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrackShape.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

// The vector holds pointers to separately allocated materials, so an address handed out earlier
// stays valid when the vector grows.
engine::Material* DemoScene::AddMaterial(engine::Color color, bool unlit) {
  auto& material = materials_.emplace_back(std::make_unique<engine::Material>());
  material->SetColor(color);
  material->SetUnlit(unlit);
  return material.get();
}

void DemoScene::Build(engine::Scene& scene) {
  engine::Material* sky = AddMaterial({1, 1, 1, 1});
  sky->SetSkyColors({0.25f, 0.55f, 1, 1}, {1, 0.8f, 0.9f, 1});
  engine::RenderSettings::SetSkyMaterial(sky);

  engine::GameObject* track = scene.CreateObject("track");
  auto* path = track->AddComponent<engine::SplinePath>();
  std::vector<engine::Vec3> points;
  for (int i = 0; i <= 12; ++i) {
    const float z = static_cast<float>(i) * 20;
    points.push_back({std::sin(z * 0.02f) * 12, std::sin(z * 0.013f) * 4, z});
  }
  // The points must be in place before the loop below asks the path for positions.
  path->SetPoints(points);
  track->AddComponent<engine::TrackShape>()->SetProfile({.halfWidth = 3.5f, .gaps = {{70, 74}}});
  auto* ribbon = track->AddComponent<engine::MeshRenderer>();
  ribbon->SetMesh(engine::MeshKind::Track);
  ribbon->SetMaterial(AddMaterial({0.95f, 0.9f, 0.85f, 1}));

  engine::Material* red = AddMaterial({0.95f, 0.3f, 0.25f, 1});
  engine::Material* green = AddMaterial({0.3f, 0.85f, 0.4f, 1});
  // Starts at 1, which leaves the runner's starting point free: pairs stand at distances 20, 40
  // and so on up to 220.
  for (int i = 1; i < 12; ++i) {
    const float d = static_cast<float>(i) * 20;
    const engine::Vec3 at = path->PointAt(d);
    const engine::Vec3 right = path->RightAt(d);
    engine::GameObject* item = scene.CreateObject("item");
    // Odd pairs have the item at +1.5 along the right direction and the wall at -1.5, even pairs
    // the reverse, so the way past a wall lies on the item's side.
    item->transform().SetPosition(at + right * (i % 2 ? 1.5f : -1.5f) + engine::Vec3(0, 1, 0));
    auto* capsule = item->AddComponent<engine::MeshRenderer>();
    capsule->SetMesh(engine::MeshKind::Capsule);
    capsule->SetSize({0.6f, 0.5f, 0.6f});
    capsule->SetMaterial(green);
    engine::GameObject* wall = scene.CreateObject("obstacle");
    // The 8 units ahead follow the straight tangent at d, not the curve, so the wall sits slightly
    // off the spline's own point at d + 8. Its height of 0.75 is half the box's 1.5, which puts
    // the bottom edge at the track's level.
    wall->transform().SetPosition(at + path->TangentAt(d) * 8.0f - right * (i % 2 ? 1.5f : -1.5f) +
                                  engine::Vec3(0, 0.75f, 0));
    wall->transform().SetForward(path->TangentAt(d));
    auto* box = wall->AddComponent<engine::MeshRenderer>();
    // At a width of 3 and an offset of 1.5, the wall reaches from the middle of the track to 3
    // units out, inside the half width of 3.5.
    box->SetSize({3, 1.5f, 0.5f});
    box->SetMaterial(red);
  }

  engine::GameObject* player = scene.CreateObject("player");
  player->SetTag("Player");
  auto* ball = player->AddComponent<engine::MeshRenderer>();
  ball->SetMesh(engine::MeshKind::Sphere);
  ball->SetSize({1.2f, 1.2f, 1.2f});
  ball->SetMaterial(AddMaterial({1, 0.8f, 0.2f, 1}));
  // The runner stands still until it has a path with a length above zero.
  player->AddComponent<DemoRunner>()->SetPath(path);
  scene.CreateObject("main camera")->AddComponent<engine::Camera>();
  auto* follow = scene.CreateObject("follow camera")->AddComponent<engine::VirtualCamera>();
  follow->SetFollow(&player->transform());
  follow->SetLookAt(&player->transform());
  // The same offset as the camera position in DemoFrame, so both demo pictures look from a similar
  // place.
  follow->SetFollowOffset({0, 6, -9});
  follow->SetDamping(0.2f);

  engine::GameObject* sparks = scene.CreateObject("sparks", &player->transform());
  auto* effect = sparks->AddComponent<engine::ParticleEffect>();
  effect->SetLoop(true);
  // No burst, only a steady rate: with looping on, sparks keep coming while the player moves.
  effect->SetBurst(0);
  effect->SetRate(30);
  effect->SetDuration(1);
  effect->SetSpeed(2);
  effect->SetGravity(2);
  effect->SetColors({1, 1, 0.6f, 1}, {1, 0.5f, 0.2f, 0});

  engine::GameObject* label = scene.CreateObject("count", &player->transform());
  label->transform().SetLocalPosition({0, 1.6f, 0});
  auto* count = label->AddComponent<engine::TextMesh3D>();
  count->SetText("+3");
  count->SetSize(0.8f);
  BuildScreen(scene);
}

// Title and button are pinned to opposite edges, at anchor heights 0 and 1. Their offsets
// therefore have opposite signs, 90 and -160, and each moves its element inwards.
void DemoScene::BuildScreen(engine::Scene& scene) {
  engine::GameObject* canvas = scene.CreateObject("canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* title = scene.CreateObject("title", &canvas->transform());
  title->AddComponent<engine::UIRect>()->Pin({0.5f, 0}, {540, 120}, {0, 90});
  auto* titleText = title->AddComponent<engine::UIText>();
  titleText->SetText("LEVEL 1");
  titleText->SetFontSize(56);
  engine::GameObject* button = scene.CreateObject("button", &canvas->transform());
  button->AddComponent<engine::UIRect>()->Pin({0.5f, 1}, {340, 100}, {0, -160});
  auto* image = button->AddComponent<engine::UIImage>();
  image->SetColor({0.1f, 0.75f, 0.3f, 1});
  // Half of the button's height of 100, which makes the ends full half circles.
  image->SetCornerRadius(50);
  engine::GameObject* caption = scene.CreateObject("caption", &button->transform());
  // Takes its area from the button, so the caption needs no change when the button is resized or
  // moved.
  caption->AddComponent<engine::UIRect>()->Stretch();
  auto* captionText = caption->AddComponent<engine::UIText>();
  captionText->SetText("TAP TO PLAY");
  captionText->SetFontSize(44);
}
