/*
 * Sorts each hazard by the barrier that moves it, puts a witness on its object and turns the
 * witnesses' reports into hits by comparing piece counts between frames. Begin comes first, then
 * AfterFrame once a frame after that frame's contacts, as it uses up touched_. Fatal reads what
 * these calls left behind.
 */
#include "autoplay/HazardLog.h"

#include "autoplay/HazardWitness.h"
#include "engine/scene/GameObject.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/track/BarrierMoveTransition.h"
#include "game/track/BarrierRotateTransition.h"
#include "game/track/BarrierSwingTransition.h"
#include "game/track/Breakage.h"
#include "game/track/Obstacle.h"

namespace {

namespace barriers = Wrenfold::BarrierTransitions;

template <class T>
const barriers::BarrierTransition* Motion(const engine::GameObject& object) {
  return object.GetComponent<T>();
}

// An obstacle moved by a barrier on its object or above it takes the barrier's kind.
Hazard ObstacleHazard(const engine::GameObject& object) {
  // Climbs from the object to the root, so the nearest barrier wins; on one object the order of
  // the array decides, spinning first.
  for (const engine::Transform* at = &object.transform(); at; at = at->Parent()) {
    const engine::GameObject& above = at->gameObject();
    const std::pair<HazardKind, const barriers::BarrierTransition*> motions[] = {
        {HazardKind::Spinning, Motion<barriers::BarrierRotateTransition>(above)},
        {HazardKind::Sliding, Motion<barriers::BarrierMoveTransition>(above)},
        {HazardKind::Swinging, Motion<barriers::BarrierSwingTransition>(above)},
    };
    for (const auto& [kind, motion] : motions)
      if (motion) return {kind, motion->WaitsForActivator()};
  }
  return {HazardKind::Obstacle, false};
}

}  // namespace

std::string HazardName(const Hazard& hazard) {
  // Indexed by the value of HazardKind, so the order must follow the enum.
  const char* names[] = {"obstacle", "gap", "spinning", "sliding", "swinging"};
  return (hazard.triggered ? "triggered " : "") + std::string(names[static_cast<int>(hazard.kind)]);
}

void HazardLog::Begin(engine::GameObject& level, PlayerCollectionSystem* body) {
  // Silences the witnesses of an earlier attempt, which would otherwise go on reporting here.
  Clear();
  body_ = body;
  // Needs body_ set: this count is what the first AfterFrame compares with.
  pieces_ = Pieces();
  std::vector<Obstacle*> obstacles;
  level.GetComponentsInChildren<Obstacle>(obstacles, true);
  std::vector<Breakage*> gaps;
  level.GetComponentsInChildren<Breakage>(gaps, true);
  auto watch = [this](engine::GameObject& object, const Hazard& hazard) {
    HazardWitness* witness = object.AddComponent<HazardWitness>();
    witness->Watch(this, hazard);
    witnesses_.emplace_back(witness);
  };
  for (Obstacle* obstacle : obstacles) watch(obstacle->gameObject(), ObstacleHazard(obstacle->gameObject()));
  for (Breakage* gap : gaps) watch(gap->gameObject(), {HazardKind::Gap, false});
}

void HazardLog::Clear() {
  // A witness may have gone with its object; one still standing loses its pointer, as the log may
  // be about to be destroyed.
  for (const engine::Ref<HazardWitness>& witness : witnesses_)
    if (HazardWitness* standing = witness.Get()) standing->Watch(nullptr, {});
  witnesses_.clear();
  body_ = nullptr;
  hits_.clear();
  touched_.reset();
  fell_.reset();
  pieces_ = 0;
}

void HazardLog::AfterFrame(float progress) {
  progress_ = progress;
  const int pieces = Pieces();
  // From 5 pieces to 3 with a touch gives a hit of 2. Without a touch nobody is charged, yet the
  // count below still moves on.
  if (pieces < pieces_ && touched_) hits_.push_back({*touched_, pieces_ - pieces, progress});
  pieces_ = pieces;
  // A touch that cost nothing must not be charged for a later frame's loss.
  touched_.reset();
}

void HazardLog::Fell(const Hazard& hazard) {
  // The first fall stands until Clear.
  if (!fell_) fell_ = hazard;
}

int HazardLog::Pieces() const {
  const PlayerCollectionSystem* body = body_.Get();
  // A body that no longer exists counts as having no pieces left.
  return body ? static_cast<int>(body->ActivePieces().size()) : 0;
}

std::optional<HazardLog::Hit> HazardLog::Fatal() const {
  if (fell_) return Hit{*fell_, 0, progress_};
  // Hits that left pieces on the body ended nothing.
  if (!hits_.empty() && pieces_ == 0) return hits_.back();
  return std::nullopt;
}
