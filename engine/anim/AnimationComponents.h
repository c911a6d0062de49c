#pragma once

namespace engine {

// Makes the animation player and the clip asset type known to data files by name.
void RegisterAnimationComponents();

}  // namespace engine
