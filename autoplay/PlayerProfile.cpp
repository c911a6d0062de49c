#include "autoplay/PlayerProfile.h"

#include <array>

namespace {

// Reaction times from a quick thumb to a relaxed one; the rest follows what slower players also do: aim
// looser, overshoot more, drag slower and look less far down the track.
const std::array<PlayerProfile, 3> kProfiles{{
    {.name = "quick",
     .reaction = 0.15f,
     .aimError = 0.05f,
     .overshoot = 0.08f,
     .fingerSpeed = 4,
     .lookAhead = 2.8f,
     .reaimGap = 0.08f,
     .caution = 30,
     .timing = 0.2f},
    {.name = "steady",
     .reaction = 0.25f,
     .aimError = 0.08f,
     .overshoot = 0.15f,
     .fingerSpeed = 3,
     .lookAhead = 2.4f,
     .reaimGap = 0.12f,
     .caution = 60,
     .timing = 0.3f},
    {.name = "casual",
     .reaction = 0.4f,
     .aimError = 0.12f,
     .overshoot = 0.25f,
     .fingerSpeed = 2,
     .lookAhead = 2,
     .reaimGap = 0.16f,
     .caution = 100,
     .timing = 0.45f},
}};

}  // namespace

std::span<const PlayerProfile> PlayerProfiles() {
  return kProfiles;
}

const PlayerProfile* FindPlayerProfile(std::string_view name) {
  for (const PlayerProfile& profile : kProfiles)
    if (profile.name == name) return &profile;
  return nullptr;
}

std::string PlayerProfileNames() {
  std::string names;
  for (const PlayerProfile& profile : kProfiles) names += (names.empty() ? "" : ", ") + profile.name;
  return names;
}
