// Small components and assets that the data tests load, one of each field kind.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace data_test {

// The values double as indexes into the name table below, so they must stay contiguous from 0 and
// in the same order as the names: Fly is 2 and reads as values[2].
enum class Mode { Walk, Run, Fly };
enum class Lane { Left, Middle, Right };  // no names: numbers only

}  // namespace data_test

// Stands outside data_test because a specialization has to be declared in a namespace that
// encloses the engine template. It also has to come before Mover::VisitFields, where passing _mode
// to the visitor may need the names.
template <>
struct engine::EnumNames<data_test::Mode> {
  static constexpr const char* const values[] = {"Walk", "Run", "Fly"};
  static constexpr const char* const* names = values;
  static constexpr int count = 3;
};

namespace data_test {

// A plain record, neither asset nor component, so its VisitFields is not virtual. It nests in
// Mover and Tuning, alone or in lists; an entry written as {} keeps length 1 and no marks.
struct Step {
  float length = 1;
  std::vector<int32_t> marks;
  void VisitFields(engine::FieldVisitor& v) {
    v("length", length);
    v("marks", marks);
  }
};

class Tint final : public engine::Asset {
  ENGINE_ASSET(Tint)

 public:
  engine::Color color{1, 1, 1, 1};
  float shine = 0;
  // Refers to its own type, so one material file can hold entries that point at each other.
  engine::Ref<Tint> fallback;
  void VisitFields(engine::FieldVisitor& v) override {
    v("color", color);
    v("shine", shine);
    v("fallback", fallback);
  }
};

class Mover final : public engine::Component {
  ENGINE_COMPONENT(Mover)

 public:
  float _speed = 2.5f;
  int32_t _count = 3;
  bool _loop = false;
  std::string _label = "mover";
  engine::Vec2 _offset{0, 0};
  engine::Vec3 _target{0, 0, 0};
  engine::Color _color{1, 1, 1, 1};
  engine::Quat _turn{1, 0, 0, 0};
  Mode _mode = Mode::Walk;
  Lane _lane = Lane::Middle;
  std::vector<float> _weights;
  Step _first;
  std::vector<Step> _steps;
  // The strings are the JSON keys, and the order here is the order in which an unknown-field
  // message lists them, so renaming or moving a line changes texts expected in the reader tests.
  void VisitFields(engine::FieldVisitor& v) override {
    v("_speed", _speed);
    v("_count", _count);
    v("_loop", _loop);
    v("_label", _label);
    v("_offset", _offset);
    v("_target", _target);
    v("_color", _color);
    v("_turn", _turn);
    v("_mode", _mode);
    v("_lane", _lane);
    v("_weights", _weights);
    v("_first", _first);
    v("_steps", _steps);
  }
};

// References of every kind; on creation it notes whether `object` was already a root of a live scene.
class Linker final : public engine::Component {
  ENGINE_COMPONENT(Linker)

 public:
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::Transform> place;
  engine::Ref<Mover> mover;
  std::vector<engine::Ref<engine::Transform>> path;
  engine::Ref<Tint> tint;
  engine::Ref<engine::GameObject> spawn;
  // Not passed to VisitFields, so it is a result of OnCreate and not a data field.
  bool objectWasLiveRoot = false;
  void VisitFields(engine::FieldVisitor& v) override {
    v("object", object);
    v("place", place);
    v("mover", mover);
    v("path", path);
    v("tint", tint);
    v("spawn", spawn);
  }
  void OnCreate() override {
    // The tests run left to right: an unset reference stops at the first, an object outside a
    // scene at the second, and a child object at the third.
    objectWasLiveRoot = object && object->GetScene() && !object->transform().Parent();
  }
};

class Marker final : public engine::Component {
  ENGINE_COMPONENT(Marker)

 public:
  int32_t value = 0;
  void VisitFields(engine::FieldVisitor& v) override { v("value", value); }
};

// A settings asset, like the game's MainData.
class Tuning final : public engine::Asset {
  ENGINE_ASSET(Tuning)

 public:
  float speed = 1;
  engine::Ref<engine::GameObject> player;
  engine::Ref<Tint> tint;
  std::vector<Step> steps;
  void VisitFields(engine::FieldVisitor& v) override {
    v("speed", speed);
    v("player", player);
    v("tint", tint);
    v("steps", steps);
  }
};

// DataFolder's constructor calls this, so tests sharing one process register the same types again
// and again; repeating it has to stay harmless.
inline void RegisterTypes() {
  engine::ComponentRegistry::Register<Mover>();
  engine::ComponentRegistry::Register<Linker>();
  engine::ComponentRegistry::Register<Marker>();
  engine::AssetRegistry::Register<Tint>();
  engine::AssetRegistry::Register<Tuning>();
}

}  // namespace data_test
