/*
 * Turns a trigger contact with a player into a lost run and a timed drop. The contact handler
 * reports the loss first, then starts the fall animation and takes height control away from the
 * movement. It works out one duration from the player's height above the floor, and the height
 * tween and the fall sound share it.
 */
#include "game/track/Breakage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"

namespace {

// The shortest text that reads back as the same float (the browser toolchain's library has no
// floating-point to_chars, so the digits are found by trying).
std::string Number(float value) {
  char text[32];
  // Stops at the first precision that parses back equal: 0.325f fails as "0.3" and "0.32" and
  // succeeds as "0.325". Nine digits are enough for any finite float, hence the fallback below.
  for (int digits = 1; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

}  // namespace

float Breakage::FallTime(float distance) {
  return kSlowDown * distance + std::sqrt(2 * distance / kGravity);
}

void Breakage::VisitFields(engine::FieldVisitor& v) {
  v("_ease", _ease);
}

void Breakage::OnCreate() {
  _meshRenderer = GetComponent<engine::MeshRenderer>();
}

void Breakage::OnBegin() {
  if (engine::MeshRenderer* marker = _meshRenderer.Get()) marker->Hide();
}

void Breakage::OnTriggerEntered(engine::Collider& other) {
  PlayerBase* player = other.gameObject().GetComponent<PlayerBase>();
  if (!player) return;
  player->OnLose();
  if (PlayerAnimation* animation = player->Animation()) animation->Fall(1, 0.25f);
  if (PlayerMovement* movement = player->Movement()) movement->SetMoveY(false);
  const engine::Vec3 position = player->transform().Position();
  // Both points share x and z, so this is the plain height gap: a player at y = 0 falls 11 units.
  const float distance = glm::distance(position, engine::Vec3(position.x, kFloorHeight, position.z));
  const float time = FallTime(distance);
  engine::Log::Info(Number(distance));
  engine::Log::Info(Number(time));
  engine::TweenHeight(player->transform(), kFloorHeight, time).SetEase(_ease);
  if (SoundManager* sound = SoundManager::Default()) sound->Fall(time);
}
