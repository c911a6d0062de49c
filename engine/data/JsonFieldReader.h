// Fills editor-set fields from a JSON object, driven by the target's own VisitFields list.
//
// Reading takes two passes over the same JSON. The values pass sets every field but references and reports
// what does not fit: a wrong type, an unknown enum name, a key no field takes (keys starting with "//" are
// comments). The references pass, run once every object of the file exists, sets only references, through a
// resolver, so that a field may name an object that comes later in the file. Fields absent from the JSON keep
// their value (the C++ initialiser, or what a template gave them).
//
// How values are written:
//   bool true/false; int a whole number; float a number; string text; Vec2 [x, y]; Vec3 [x, y, z];
//   Color [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa"; Quat Euler degrees [x, y, z] or [x, y, z, w];
//   enum a number, or a name when EnumNames<E> names the values; list a JSON array; record a JSON object;
//   reference a text the resolver understands ("@name", "/Root/Child", "./Child"), or null for none.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/ReferenceResolver.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

class JsonFieldReader final : public FieldVisitor {
 public:
  enum class Pass { Values, References };

  // Reads the object `value`, found at `pointer` of its file.
  JsonFieldReader(const JsonValue& value, std::string pointer, DataErrors& errors, Pass pass = Pass::Values,
                  ReferenceResolver* resolver = nullptr);
  // The same for an nlohmann value (it reads a copy).
  JsonFieldReader(const nlohmann::json& value, std::string pointer, DataErrors& errors,
                  Pass pass = Pass::Values, ReferenceResolver* resolver = nullptr);
  ~JsonFieldReader();
  JsonFieldReader(const JsonFieldReader&) = delete;
  JsonFieldReader& operator=(const JsonFieldReader&) = delete;

  // Reads the fields of anything with VisitFields. Keys in `reserved` belong to the caller, not to a field.
  template <class T>
  void Read(T& target, std::span<const std::string_view> reserved = {}) {
    if (!Begin()) return;
    target.VisitFields(*this);
    ReportUnknownKeys(reserved);
  }

 protected:
  void Bool(const char* name, bool& v) override;
  void Int(const char* name, int32_t& v) override;
  void Float(const char* name, float& v) override;
  void String(const char* name, std::string& v) override;
  void Vector2(const char* name, Vec2& v) override;
  void Vector3(const char* name, Vec3& v) override;
  void Colour(const char* name, Color& v) override;
  void Rotation(const char* name, Quat& v) override;
  void Enum(const char* name, int32_t& v, const char* const* names, int count) override;
  void Reference(const char* name, RefBase& ref, const RefTarget& target) override;
  void List(const char* name, ListAccess& list) override;
  void Record(const char* name, RecordAccess& record) override;

 private:
  // Reads one list element (every field name refers to the element itself), or the record in field `key`
  // of `parent`. The JSON pointer of such a reader is spelt out only when an error needs it.
  JsonFieldReader(const JsonValue& value, const JsonFieldReader& parent, const char* key, size_t index,
                  bool element);

  bool Begin();
  void ReportUnknownKeys(std::span<const std::string_view> reserved);
  // The JSON of field `name`, or none when absent.
  const JsonValue* Find(const char* name);
  // The JSON of a plain value field in the values pass, or none.
  const JsonValue* ValueOf(const char* name);
  std::string Pointer() const;
  std::string PointerOf(const char* name) const;
  void Expected(const char* name, std::string_view what, const JsonValue& found);
  bool Numbers(const JsonValue& value, size_t count, float* out) const;
  bool KeepsAsked() const { return pass_ == Pass::Values && !element_; }

  std::unique_ptr<JsonDocument> owned_;  // the copy of an nlohmann value
  const JsonValue& value_;
  std::string pointer_;                      // a reader made by the caller: its place in the file
  const JsonFieldReader* parent_ = nullptr;  // a reader made by another: that reader, with
  const char* key_ = nullptr;                // the field it read this from,
  size_t index_ = 0;                         // and for a list element its index
  DataErrors& errors_;
  Pass pass_;
  ReferenceResolver* resolver_;
  bool element_ = false;
  // The field names asked of this reader sit at the end of one stack that nested readers share; it keeps
  // its capacity, so reading fields allocates nothing once the first files are read.
  size_t askedFrom_;
};

}  // namespace engine
