// Limits on number fields (an editor's sliders), kept as data beside a type's VisitFields list: checked
// and applied through that list, so a limit names the field as data files do.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/FieldVisitor.h"

namespace engine {

struct FieldLimit {
  const char* field;
  float min;
  float max;
};

struct FieldOutOfLimit {
  FieldLimit limit;
  std::string value;  // as stored, e.g. "1000000000" or "-0.5"
  std::string used;   // the nearest end of the limit
};

// "outside its limit 0 to 100"
std::string DescribeLimit(const FieldLimit& limit);

// Walks the top-level int and float fields that `limits` name; with `clamp`, each value outside its limit is
// set to the nearest end of it.
class FieldLimitVisitor final : public FieldVisitor {
 public:
  FieldLimitVisitor(std::span<const FieldLimit> limits, bool clamp) : limits_(limits), clamp_(clamp) {}
  const std::vector<FieldOutOfLimit>& Found() const { return found_; }

 protected:
  void Bool(const char*, bool&) override {}
  void Int(const char* name, int32_t& v) override;
  void Float(const char* name, float& v) override;
  void String(const char*, std::string&) override {}
  void Vector2(const char*, Vec2&) override {}
  void Vector3(const char*, Vec3&) override {}
  void Colour(const char*, Color&) override {}
  void Rotation(const char*, Quat&) override {}
  void Enum(const char*, int32_t&, const char* const*, int) override {}
  void Reference(const char*, RefBase&, const RefTarget&) override {}
  void List(const char*, ListAccess&) override {}
  void Record(const char*, RecordAccess&) override {}

 private:
  const FieldLimit* LimitOf(const char* name) const;

  std::span<const FieldLimit> limits_;
  bool clamp_;
  std::vector<FieldOutOfLimit> found_;
};

// The fields of `target` outside their limits, in field order; with `clamp`, set to the nearest end.
template <class T>
std::vector<FieldOutOfLimit> CheckLimits(T& target, std::span<const FieldLimit> limits, bool clamp) {
  FieldLimitVisitor visitor(limits, clamp);
  target.VisitFields(visitor);
  return visitor.Found();
}

}  // namespace engine
