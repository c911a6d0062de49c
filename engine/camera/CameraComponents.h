#pragma once

namespace engine {

// Makes the camera rig's components known to data files by name.
void RegisterCameraRigComponents();

}  // namespace engine
