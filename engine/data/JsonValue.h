// One value of a parsed JSON document (JsonDocument owns it and everything below it): null, true or false, a
// number, a text, a list or an object. A small copyable view; its texts, elements and members live in the
// document. The kinds of numbers are nlohmann's: a whole number without a sign is unsigned, with a minus an
// integer, any other a float. An object's members are in key order, one per key (the last one written).
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

namespace engine {

struct JsonMember;

class JsonValue {
 public:
  enum class Kind : uint8_t { Null, Bool, Unsigned, Integer, Float, Text, List, Object };

  JsonValue() = default;
  static JsonValue Bool(bool value);
  static JsonValue Unsigned(uint64_t value);
  static JsonValue Integer(int64_t value);
  static JsonValue Float(double value);
  // The text, list and members must outlive the value (the document keeps them).
  static JsonValue Text(std::string_view text);
  static JsonValue List(std::span<const JsonValue> items);
  static JsonValue Object(std::span<const JsonMember> members);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Unsigned || kind_ == Kind::Integer || kind_ == Kind::Float; }
  bool IsWhole() const { return kind_ == Kind::Unsigned || kind_ == Kind::Integer; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const { return value_.boolean; }
  // Any number as a double.
  double AsDouble() const;
  // A whole number as a signed one (wrapping as a cast does).
  int64_t AsInt64() const;
  std::string_view AsText() const { return {value_.text, size_}; }
  // Elements of a list, members of an object; 0 for other values.
  size_t Size() const { return IsList() || IsObject() ? size_ : 0; }
  std::span<const JsonValue> Items() const;
  const JsonValue& operator[](size_t i) const { return value_.items[i]; }
  std::span<const JsonMember> Members() const;
  // The member `key` of an object, or none.
  const JsonValue* Find(std::string_view key) const;

  // The same value as nlohmann's (for its wording of values, and for tests).
  nlohmann::json ToNlohmann() const;

 private:
  Kind kind_ = Kind::Null;
  uint32_t size_ = 0;  // a text's length, a list's elements, an object's members
  union {
    bool boolean;
    uint64_t whole;
    int64_t integer;
    double real;
    const char* text;
    const JsonValue* items;
    const JsonMember* members;
  } value_{};
};

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

}  // namespace engine
