/*
 * Answers each brick that enters the board's trigger by offering it the material, fading in the
 * label and making this the finish's current board. The win pulse runs apart from that: SizeUp and
 * SizeDown start each other from their tween callbacks, so a single SizeUp call keeps it going.
 */
#include "game/track/Multiplier.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh3D.h"
#include "game/track/Finish.h"
#include "game/track/FinishBrik.h"

namespace {
constexpr float kPulseDuration = 0.25f;
constexpr float kPulseRest = 1;
constexpr float kPulseGrowth = 0.25f;
constexpr float kLabelFade = 0.5f;
}  // namespace

void Multiplier::VisitFields(engine::FieldVisitor& v) {
  v("_multiplier", _multiplier);
  v("_material", _material);
}

void Multiplier::OnCreate() {
  _text = GetComponent<engine::TextMesh3D>();
}

void Multiplier::OnBegin() {
  if (engine::TextMesh3D* label = _text.Get()) label->SetColor({1, 1, 1, 0});
}

void Multiplier::OnTriggerEntered(engine::Collider& other) {
  if (FinishBrik* brik = other.gameObject().GetComponent<FinishBrik>()) SetMultiplier(*brik);
}

void Multiplier::SetMultiplier(FinishBrik& brik) {
  brik.SetMaterial(_material.Get());
  if (engine::TextMesh3D* label = _text.Get())
    engine::TweenColor(
        label, [label] { return label->Color(); }, [label](engine::Color c) { label->SetColor(c); },
        engine::Color{1, 1, 1, 1}, kLabelFade);
  // Runs for bricks that already have a colour too, so the last board reached decides the reward.
  if (Finish* finish = Finish::Default()) finish->SetCurrentMultiplier(this);
}

void Multiplier::SizeUp() {
  const engine::Vec3 scale = transform().LocalScale();
  engine::TweenScale(transform(), scale + kPulseGrowth * scale, kPulseDuration)
      .SetDelay(kPulseRest)
      .OnComplete([this] { SizeDown(); }, this);
}

void Multiplier::SizeDown() {
  // Goes back to exactly 1 rather than to a remembered scale, so growth cannot build up from pulse
  // to pulse.
  engine::TweenScale(transform(), engine::Vec3(1), kPulseDuration).OnComplete([this] { SizeUp(); }, this);
}
