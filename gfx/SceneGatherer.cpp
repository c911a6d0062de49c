/*
 * Walks the scene and fills one FrameData with what is to be drawn. Gather needs frame.screenSize
 * set beforehand, and it sets the camera before the walk because particles are built from the
 * camera's right and up vectors. Visit adds renderers, particles and world texts as it meets them,
 * and notes players and tracks in players_ and tracks_. Shadows wait until every root has been
 * walked, since a player may be met before the track beneath it. The screen UI comes last.
 */
#include "gfx/SceneGatherer.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UISystem.h"

namespace gfx {
namespace {

constexpr float kShadowRadius = 0.7f;
constexpr float kShadowAlpha = 0.4f;
constexpr float kShadowLift = 0.03f;    // above the track, against depth fighting
constexpr float kShadowFadeHeight = 8;  // no shadow from this high up

glm::vec3 Rgb(engine::Color c) {
  return {c.r, c.g, c.b};
}
glm::vec4 Rgba(engine::Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Center leaves the switch and shares the final return, which also covers a value outside the
// enum.
HAlign ToH(engine::HorizontalAlign a) {
  switch (a) {
    case engine::HorizontalAlign::Left:
      return HAlign::Left;
    case engine::HorizontalAlign::Right:
      return HAlign::Right;
    case engine::HorizontalAlign::Center:
      break;
  }
  return HAlign::Center;
}

VAlign ToV(engine::VerticalAlign a) {
  switch (a) {
    case engine::VerticalAlign::Top:
      return VAlign::Top;
    case engine::VerticalAlign::Bottom:
      return VAlign::Bottom;
    case engine::VerticalAlign::Middle:
      break;
  }
  return VAlign::Middle;
}

}  // namespace

void SceneGatherer::Gather(engine::Scene& scene, FrameData& frame) {
  frame.Clear();
  GatherSettings(scene, frame);
  // A screen of zero height gets an aspect ratio of 1 instead of a division by zero.
  SetCamera(frame, MainCamera(scene), frame.screenSize.y > 0 ? frame.screenSize.x / frame.screenSize.y : 1);
  // Both lists hold raw pointers into the scene, so they are rebuilt on every call rather than
  // kept across frames.
  players_.clear();
  tracks_.clear();
  for (const engine::GameObject* root : scene.Roots()) {
    if (root->ActiveInHierarchy()) Visit(*root, frame);
  }
  for (const engine::Transform* player : players_) AddShadow(*player, frame);
  AddScreenUi(scene, frame);
}

CameraPose SceneGatherer::MainCamera(const engine::Scene& scene) {
  CameraPose pose;
  if (const engine::Camera* camera = scene.FindObjectOfType<engine::Camera>()) {
    pose.position = camera->transform().Position();
    pose.rotation = camera->transform().Rotation();
    pose.verticalFov = camera->FieldOfView();
    pose.nearPlane = camera->NearClip();
    pose.farPlane = camera->FarClip();
  }
  return pose;
}

void SceneGatherer::GatherSettings(engine::Scene& scene, FrameData& frame) const {
  const engine::RenderSettings* settings = scene.FindSystem<engine::RenderSettings>();
  // Built even when the scene has settings, so that the reference below has an object to bind to
  // for the whole function.
  const engine::RenderSettings defaults(scene);
  const engine::RenderSettings& s = settings ? *settings : defaults;
  const engine::Material* sky = s.Sky();
  frame.skyTop = Rgb(sky ? sky->TopColor() : engine::Material::kDefaultTop);
  frame.skyBottom = Rgb(sky ? sky->BottomColor() : engine::Material::kDefaultBottom);
  frame.lighting.direction = s.LightDirection();
  frame.lighting.color = Rgb(s.LightColor());
  frame.lighting.ambient = s.Ambient();
  frame.lighting.fogStart = s.FogStart();
  frame.lighting.fogEnd = s.FogEnd();
}

// Goes depth first with an explicit stack, a parent before its children. The stack is a member
// that keeps its storage between roots, so nothing called from here may call Visit again.
void SceneGatherer::Visit(const engine::GameObject& root, FrameData& frame) {
  stack_.clear();
  stack_.push_back(&root.transform());
  while (!stack_.empty()) {
    const engine::Transform* t = stack_.back();
    stack_.pop_back();
    const engine::GameObject& object = t->gameObject();
    // The tag alone decides this: a player without any renderer still gets a shadow.
    if (object.CompareTag("Player")) players_.push_back(t);
    for (const engine::Component* c : object.Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      // The bits say which classes the component can be cast to. static_cast checks nothing at run
      // time, so a bit must be set only for a matching type; the tests are independent, and one
      // component may pass several.
      const std::uint8_t kinds = kinds_.Of(*c);
      if (kinds & DrawnKinds::kRenderer) AddRenderer(static_cast<const engine::Renderer&>(*c), frame);
      if (kinds & DrawnKinds::kParticles) AddParticles(static_cast<const engine::ParticleEffect&>(*c), frame);
      if (kinds & DrawnKinds::kText) AddWorldText(static_cast<const engine::TextMesh3D&>(*c), frame);
    }
    for (const engine::Transform* child : t->Children()) {
      // An inactive child is not pushed, so nothing below it is visited either.
      if (child->gameObject().ActiveInHierarchy()) stack_.push_back(child);
    }
  }
}

void SceneGatherer::AddRenderer(const engine::Renderer& renderer, FrameData& frame) {
  MeshDraw draw;
  // MeshOf also records a track in tracks_, so a track whose mesh is empty and not drawn can still
  // receive shadows.
  draw.mesh = MeshOf(renderer);
  if (meshes_.Get(draw.mesh).Empty()) return;
  draw.model = renderer.MeshMatrix();
  if (const engine::Material* material = renderer.GetMaterial()) {
    draw.color = Rgba(material->GetColor());
    // Unlit overrides the material's own emission with 1. Without a material, the draw keeps
    // MeshDraw's default colour and emission.
    draw.emission = material->Unlit() ? 1 : material->Emission();
  }
  frame.meshes.push_back(draw);
}

MeshId SceneGatherer::MeshOf(const engine::Renderer& renderer) {
  switch (renderer.Mesh()) {
    case engine::MeshKind::Box:
      return ToId(BuiltinMesh::Box);
    case engine::MeshKind::Sphere:
      return ToId(BuiltinMesh::Sphere);
    case engine::MeshKind::Capsule:
      return ToId(BuiltinMesh::Capsule);
    case engine::MeshKind::Cylinder:
      return ToId(BuiltinMesh::Cylinder);
    case engine::MeshKind::Quad:
      return ToId(BuiltinMesh::Quad);
    case engine::MeshKind::Track: {
      const auto* path = renderer.GetComponent<engine::SplinePath>();
      // Without a path the renderer shows as a box and is not recorded as a track, so it plays no
      // part in placing shadows.
      if (!path) return ToId(BuiltinMesh::Box);
      const auto* shape = renderer.GetComponent<engine::TrackShape>();
      const engine::TrackProfile& profile = shape ? shape->Profile() : defaultProfile_;
      // The profile is kept by address until AddShadow reads it, which is why the fallback is a
      // member and not a local.
      tracks_.push_back({path, &profile});
      return trackMeshes_.Get(renderer.Id(), *path, profile);
    }
    case engine::MeshKind::Named:
      break;
  }
  // A name the renderer was not given shows as a box rather than nothing.
  return meshes_.FindNamed(renderer.MeshName()).value_or(ToId(BuiltinMesh::Box));
}

void SceneGatherer::AddParticles(const engine::ParticleEffect& effect, FrameData& frame) const {
  for (const engine::Particle& p : effect.Particles()) {
    // The camera's axes are scaled by half the size, so a particle of size 0.4 gets each axis
    // times 0.2.
    const float half = effect.SizeOf(p) * 0.5f;
    frame.particles.push_back(
        {p.position, frame.cameraRight * half, frame.cameraUp * half, Rgba(effect.ColorOf(p))});
  }
}

void SceneGatherer::AddShadow(const engine::Transform& player, FrameData& frame) const {
  const glm::vec3 position = player.Position();
  // In a scene without tracks the shadow lies level at the player's own position, with full alpha
  // and no fading by height.
  if (tracks_.empty()) {
    frame.shadows.push_back({position + glm::vec3(0, kShadowLift, 0),
                             glm::vec3(kShadowRadius, 0, 0),
                             glm::vec3(0, 0, kShadowRadius),
                             {0, 0, 0, kShadowAlpha}});
    return;
  }
  for (const Track& track : tracks_) {
    const float d = track.path->NearestDistance(position);
    // Over a gap this track is passed over, but another one may still take the shadow.
    if (track.profile->InGap(d)) continue;
    const glm::vec3 point = track.path->PointAt(d);
    const glm::vec3 right = track.path->RightAt(d);
    // The operand order matters: a tangent along +Z and a right along +X give +Y, while swapping
    // them would turn up into down and reverse the sign of the height.
    const glm::vec3 up = glm::normalize(glm::cross(track.path->TangentAt(d), right));
    const float side = glm::dot(position - point, right);
    const float height = glm::dot(position - point, up);
    // The player must be within the track's width, at most 8 above it and at most 0.3 below it, so
    // slightly sinking into the surface does not drop the shadow.
    if (std::abs(side) > track.profile->halfWidth || height < -0.3f || height > kShadowFadeHeight) continue;
    // At height 2 the fade is 0.75 and the alpha 0.3; at height 8 both reach 0. A negative height
    // counts as 0, so the alpha never exceeds kShadowAlpha.
    const float fade = 1 - std::max(height, 0.0f) / kShadowFadeHeight;
    const glm::vec3 forward = glm::cross(right, up);
    // Keeps the player's sideways offset but drops the height, which puts the shadow on the
    // track's surface, tilted with it.
    frame.shadows.push_back({point + right * side + up * kShadowLift,
                             right * kShadowRadius,
                             forward * kShadowRadius,
                             {0, 0, 0, kShadowAlpha * fade}});
    // The first track that fits ends the search, so a player casts one shadow at most.
    return;
  }
}

void SceneGatherer::AddWorldText(const engine::TextMesh3D& text, FrameData& frame) {
  if (!text.Shown()) return;
  ui_.WorldText(frame.worldText, text.transform().WorldMatrix(), text.Text(), text.Size(), ToH(text.HAlign()),
                ToV(text.VAlign()), Rgba(text.Color()));
}

void SceneGatherer::AddScreenUi(engine::Scene& scene, FrameData& frame) {
  engine::UISystem* ui = scene.FindSystem<engine::UISystem>();
  if (!ui) return;
  for (const engine::UIDrawItem& item : ui->DrawList()) {
    if (item.color.a <= 0) continue;
    if (item.kind == engine::UIDrawKind::Image) {
      ui_.Rect(frame.ui, item.rect.min, item.rect.max, Rgba(item.color), item.cornerRadius);
    } else {
      // Rect takes two corners, whereas a text box takes a corner with a width and height. Any
      // kind other than Image is handled as text.
      const TextBox box{item.rect.min.x, item.rect.min.y, item.rect.Width(), item.rect.Height()};
      ui_.Text(frame.ui, item.text, item.fontSize, box, ToH(item.hAlign), ToV(item.vAlign), Rgba(item.color));
    }
  }
}

}  // namespace gfx
