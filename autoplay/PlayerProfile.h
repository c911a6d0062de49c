// How a simulated person plays: how late they react, how well they aim, how far a move overshoots, how fast
// the finger drags and how far ahead they look. The named profiles go from a quick player to a casual one;
// `steady` is the middle one, the player the levels are tuned for.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct PlayerProfile {
  std::string name;
  float reaction = 0.25f;       // seconds from seeing where to go to the finger starting there
  float reactionSpread = 0.2f;  // how much one attempt's reaction differs from another's, as a share of it
  float aimError = 0.08f;       // spread (one standard deviation) of where a move lands, in steering units
  float overshoot = 0.15f;      // share of a move the finger goes past its aim before it settles back
  float fingerSpeed = 3;        // top drag speed, screen widths per second
  float lookAhead = 2;          // seconds of track planned ahead
  float reaimGap = 0.12f;       // the aim is moved once where to go is this far from it, in steering units
  float caution = 30;           // what ground a moving barrier covered lately is worth avoiding (a hit: 1000)
  float timing = 0.2f;          // seconds by which a move past a moving barrier may come early or late
};

// Every named profile, quickest first.
std::span<const PlayerProfile> PlayerProfiles();
// The profile of that name; none when there is no such profile.
const PlayerProfile* FindPlayerProfile(std::string_view name);
// The names, comma-separated, for help texts and errors.
std::string PlayerProfileNames();
