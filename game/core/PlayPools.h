// Room in the engine's pools for a level just built, so that its play allocates nothing in frames that make
// no object: the tweens and routines its parts start, the first time each kind of routine runs.
#pragma once

namespace engine {
class GameObject;
}

// One tween and one routine of room per behaviour the level holds (a component that begins, runs every frame
// or every physics step), beside those running now.
void ReservePlayPools(const engine::GameObject& level);
