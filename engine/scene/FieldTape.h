// Copies editor-set fields from one object to another of the same type by recording them in visiting order
// and playing them back. References are passed through a remap, so that cloned references into the copied
// hierarchy point at the copy.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/FieldVisitor.h"

namespace engine {

// Carries field values between two objects of one type through a flat vector of variants. Record
// runs the source's VisitFields with a Writer that appends values, and Play runs the target's with
// a Reader that takes them back through the cursor read_. Names are ignored and order alone
// counts, so both visits must walk the same fields. Record appends and Play goes on from where the
// last one stopped, so Clear is needed before the tape serves an unrelated copy.
class FieldTape {
 public:
  using Remap = std::function<Object*(ObjectId)>;

  template <class T>
  void Record(T& source) {
    Writer writer(*this);
    source.VisitFields(writer);
  }
  template <class T>
  void Play(T& target, const Remap& remap) {
    Reader reader(*this, remap);
    target.VisitFields(reader);
  }
  void Clear() {
    values_.clear();
    read_ = 0;
  }

 private:
  using Value = std::variant<bool, int32_t, float, std::string, Vec2, Vec3, Color, Quat, ObjectId, size_t>;

  // FieldVisitor's default Enum forwards to Int, so enumerations land on the tape as int32_t, and
  // Reader gets them back the same way.
  class Writer final : public FieldVisitor {
   public:
    explicit Writer(FieldTape& tape) : tape_(tape) {}

   protected:
    void Bool(const char*, bool& v) override { tape_.values_.emplace_back(v); }
    void Int(const char*, int32_t& v) override { tape_.values_.emplace_back(v); }
    void Float(const char*, float& v) override { tape_.values_.emplace_back(v); }
    void String(const char*, std::string& v) override { tape_.values_.emplace_back(v); }
    void Vector2(const char*, Vec2& v) override { tape_.values_.emplace_back(v); }
    void Vector3(const char*, Vec3& v) override { tape_.values_.emplace_back(v); }
    void Colour(const char*, Color& v) override { tape_.values_.emplace_back(v); }
    void Rotation(const char*, Quat& v) override { tape_.values_.emplace_back(v); }
    void Reference(const char*, RefBase& ref, const RefTarget&) override {
      tape_.values_.emplace_back(ref.Id());
    }
    void List(const char*, ListAccess& list) override;
    // A nested record adds no marker of its own: its fields lie in line with those around it.
    void Record(const char*, RecordAccess& record) override { record.Visit(*this); }

   private:
    FieldTape& tape_;
  };

  class Reader final : public FieldVisitor {
   public:
    Reader(FieldTape& tape, const Remap& remap) : tape_(tape), remap_(remap) {}

   protected:
    template <class V>
    void Take(V& v) {
      // The stored kind must be exactly V, or std::get throws std::bad_variant_access. The index
      // is not checked, so the tape must still hold a value here.
      v = std::get<V>(tape_.values_[tape_.read_++]);
    }
    void Bool(const char*, bool& v) override { Take(v); }
    void Int(const char*, int32_t& v) override { Take(v); }
    void Float(const char*, float& v) override { Take(v); }
    void String(const char*, std::string& v) override { Take(v); }
    void Vector2(const char*, Vec2& v) override { Take(v); }
    void Vector3(const char*, Vec3& v) override { Take(v); }
    void Colour(const char*, Color& v) override { Take(v); }
    void Rotation(const char*, Quat& v) override { Take(v); }
    void Reference(const char*, RefBase& ref, const RefTarget& target) override;
    void List(const char*, ListAccess& list) override;
    void Record(const char*, RecordAccess& record) override { record.Visit(*this); }

   private:
    FieldTape& tape_;
    const Remap& remap_;
  };

  std::vector<Value> values_;
  size_t read_ = 0;
};

}  // namespace engine
