// A component that writes its callbacks into a shared journal, for tests that check the lifecycle order.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace testing_support {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder)

 public:
  Recorder() : label(nextLabel) {}

  // The label of the next recorder made (it journals its creation before anyone can set the field).
  static inline std::string nextLabel = "r";
  std::string label;
  int32_t number = 0;
  engine::Ref<engine::GameObject> other;
  engine::Ref<Recorder> peer;
  std::vector<engine::Ref<engine::Transform>> list;

  void VisitFields(engine::FieldVisitor& v) override {
    v("label", label);
    v("number", number);
    v("other", other);
    v("peer", peer);
    v("list", list);
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnBegin() override { Note("begin"); }
  void OnFrame() override {
    if (noteFrames) Note("frame");
  }
  void OnPhysicsStep() override {
    if (noteSteps) Note("step");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  static inline bool noteFrames = true;
  static inline bool noteSteps = false;

 private:
  void Note(const char* what) { Journal().push_back(label + ":" + what); }
};

// A recorder added to `object` that writes its lines under `label`.
inline Recorder* AddRecorder(engine::GameObject* object, const std::string& label) {
  Recorder::nextLabel = label;
  return object->AddComponent<Recorder>();
}

}  // namespace testing_support
