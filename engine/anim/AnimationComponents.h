#pragma once

namespace engine {

// Makes the animation components known to data files by name.
void RegisterAnimationComponents();

}  // namespace engine
