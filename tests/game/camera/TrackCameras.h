// Gives the small level's camera controller three track cameras (0 standard, 1 uphill, 2 downhill), as a
// real scene has them.
#pragma once

#include <string>
#include <vector>

#include "support/PlayerFixture.h"

namespace camera_fixture {

// A camera's place in the returned vector is its index for SetCamera. The pointers belong to the
// scene in `f` and are valid no longer than it.
inline std::vector<engine::VirtualCamera*> AddTrackCameras(testing_support::PlayerFixture& f) {
  std::vector<engine::VirtualCamera*> cams{&f.TrackCamera()};
  engine::Transform* parent = f.TrackCamera().transform().Parent();
  for (const char* name : {"track camera 1", "track camera 2"}) {
    engine::GameObject* object = f.scene.CreateObject(name, parent);
    // Switched off before it gets its camera, so camera 0 stays the active one at the start.
    object->SetActive(false);
    cams.push_back(object->AddComponent<engine::VirtualCamera>());
    f.names.Add(name, cams.back());
  }
  // The names are resolved here, so the loop above must have registered the new cameras already.
  testing_support::SetFields(*CameraControls::Default(),
                             {{"_cams", {"@track camera 0", "@track camera 1", "@track camera 2"}}},
                             &f.names);
  return cams;
}

inline std::vector<bool> ActiveCameras(const std::vector<engine::VirtualCamera*>& cams) {
  std::vector<bool> active;
  for (const engine::VirtualCamera* cam : cams) active.push_back(cam->gameObject().ActiveSelf());
  return active;
}

}  // namespace camera_fixture
