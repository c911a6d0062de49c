// Which hazards cost the player pieces and which one ended the run, from the game's own trigger contacts:
// at the start of an attempt a witness joins every obstacle and gap of the level, and sees what the hazard
// sees. A frame in which the body lost pieces charges them to the obstacle a piece touched last; the run
// ends on a gap the player fell into, or else on the obstacle that took the last piece.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class HazardWitness;
class PlayerCollectionSystem;
namespace engine {
class GameObject;
}

enum class HazardKind { Obstacle, Gap, Spinning, Sliding, Swinging };

struct Hazard {
  HazardKind kind = HazardKind::Obstacle;
  bool triggered = false;  // a barrier that waits for the player to cross its activator
};

// "obstacle", "gap", "spinning", "sliding", "swinging", with "triggered " before a waiting barrier's.
std::string HazardName(const Hazard& hazard);

class HazardLog {
 public:
  struct Hit {
    Hazard hazard;
    int pieces = 0;      // lost at once; 0 for a fall
    float progress = 0;  // percent of the track
  };

  HazardLog() = default;
  HazardLog(const HazardLog&) = delete;
  HazardLog& operator=(const HazardLog&) = delete;
  ~HazardLog() { Clear(); }

  // Sets a witness beside every hazard under `level`; once per attempt.
  void Begin(engine::GameObject& level, PlayerCollectionSystem* body);
  // Charges the pieces lost in the frame that just ran; `progress` is the player's, in percent.
  void AfterFrame(float progress);
  void Clear();

  const std::vector<Hit>& Hits() const { return hits_; }
  // What ended the run: the fall, or the last hit; none when nothing did.
  std::optional<Hit> Fatal() const;

 private:
  friend class HazardWitness;
  void Touched(const Hazard& hazard) { touched_ = hazard; }
  void Fell(const Hazard& hazard);
  int Pieces() const;

  std::vector<engine::Ref<HazardWitness>> witnesses_;
  engine::Ref<PlayerCollectionSystem> body_;
  std::vector<Hit> hits_;
  std::optional<Hazard> touched_;  // by a body piece in the frame under way
  std::optional<Hazard> fell_;
  float progress_ = 0;
  int pieces_ = 0;
};
