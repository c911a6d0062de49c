// Editor-set fields are declared once per component (and per plain record) in one member:
//   void VisitFields(FieldVisitor& v) override { v("_speed", _speed); v("_steps", _steps); }
// That one list drives cloning and the JSON loader. The visitor turns each C++ type into one
// of a few kinds: scalars, vectors, colours, strings, references, lists and nested records.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldVisitor;

// What a Ref field may point at: the target's type name and a cast from any object to it (none if it does not
// fit; a game object yields its component of that type, a component its object or transform).
struct RefTarget {
  const char* typeName;
  Object* (*cast)(Object*);
  bool isAsset;
};

template <class T>
const RefTarget& RefTargetOf();

// Records are plain structs with `void VisitFields(FieldVisitor&)`.
template <class R>
concept FieldRecord = requires(R r, FieldVisitor& v) {
  r.VisitFields(v);
};

// Enumerations may name their values for data files by specialising EnumNames<E>.
template <class E>
struct EnumNames {
  static constexpr const char* const* names = nullptr;
  static constexpr int count = 0;
};

class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t Size() const = 0;
  virtual void Resize(size_t size) = 0;
  virtual void VisitElement(size_t index, FieldVisitor& visitor) = 0;
};

class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  virtual void Visit(FieldVisitor& visitor) = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  void operator()(const char* name, bool& v) { Bool(name, v); }
  void operator()(const char* name, int32_t& v) { Int(name, v); }
  void operator()(const char* name, float& v) { Float(name, v); }
  void operator()(const char* name, std::string& v) { String(name, v); }
  void operator()(const char* name, Vec2& v) { Vector2(name, v); }
  void operator()(const char* name, Vec3& v) { Vector3(name, v); }
  void operator()(const char* name, Color& v) { Colour(name, v); }
  void operator()(const char* name, Quat& v) { Rotation(name, v); }

  template <class E>
  requires std::is_enum_v<E>
  void operator()(const char* name, E& v) {
    int32_t value = static_cast<int32_t>(v);
    Enum(name, value, EnumNames<E>::names, EnumNames<E>::count);
    v = static_cast<E>(value);
  }

  template <class T>
  void operator()(const char* name, Ref<T>& ref) {
    Reference(name, ref, RefTargetOf<T>());
  }

  template <class T>
  void operator()(const char* name, std::vector<T>& list);

  template <FieldRecord R>
  void operator()(const char* name, R& record);

 protected:
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void Int(const char* name, int32_t& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Vector2(const char* name, Vec2& v) = 0;
  virtual void Vector3(const char* name, Vec3& v) = 0;
  virtual void Colour(const char* name, Color& v) = 0;
  virtual void Rotation(const char* name, Quat& v) = 0;
  virtual void Enum(const char* name, int32_t& v, const char* const* names, int count) {
    (void)names, (void)count, Int(name, v);
  }
  virtual void Reference(const char* name, RefBase& ref, const RefTarget& target) = 0;
  virtual void List(const char* name, ListAccess& list) = 0;
  virtual void Record(const char* name, RecordAccess& record) = 0;
};

template <class T>
class VectorAccess final : public ListAccess {
 public:
  explicit VectorAccess(std::vector<T>& v) : v_(v) {}
  size_t Size() const override { return v_.size(); }
  void Resize(size_t size) override { v_.resize(size); }
  void VisitElement(size_t index, FieldVisitor& visitor) override {
    if constexpr (std::is_same_v<T, bool>) {
      bool value = v_[index];
      visitor("", value);
      v_[index] = value;
    } else {
      visitor("", v_[index]);
    }
  }

 private:
  std::vector<T>& v_;
};

template <FieldRecord R>
class RecordAccessOf final : public RecordAccess {
 public:
  explicit RecordAccessOf(R& r) : r_(r) {}
  void Visit(FieldVisitor& visitor) override { r_.VisitFields(visitor); }

 private:
  R& r_;
};

template <class T>
void FieldVisitor::operator()(const char* name, std::vector<T>& list) {
  VectorAccess<T> access(list);
  List(name, access);
}

template <FieldRecord R>
void FieldVisitor::operator()(const char* name, R& record) {
  RecordAccessOf<R> access(record);
  Record(name, access);
}

}  // namespace engine
