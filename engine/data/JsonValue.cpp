/*
 * A tagged union: the factories set the kind together with the matching union member, and the
 * readers go by that kind to choose which member to read. Texts, lists and objects store only a
 * pointer and a 32-bit size, so copying a value never copies what lies below it. Find relies on
 * the order of the members, which nothing here establishes.
 */
#include "engine/data/JsonValue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

JsonValue JsonValue::Bool(bool value) {
  JsonValue out;
  out.kind_ = Kind::Bool;
  out.value_.boolean = value;
  return out;
}

JsonValue JsonValue::Unsigned(uint64_t value) {
  JsonValue out;
  out.kind_ = Kind::Unsigned;
  out.value_.whole = value;
  return out;
}

JsonValue JsonValue::Integer(int64_t value) {
  JsonValue out;
  out.kind_ = Kind::Integer;
  out.value_.integer = value;
  return out;
}

JsonValue JsonValue::Float(double value) {
  JsonValue out;
  out.kind_ = Kind::Float;
  out.value_.real = value;
  return out;
}

// The length has to be stored because the text is a slice of a larger buffer with no terminating
// zero. It must fit 32 bits, as must the sizes of lists and objects.
JsonValue JsonValue::Text(std::string_view text) {
  JsonValue out;
  out.kind_ = Kind::Text;
  out.size_ = static_cast<uint32_t>(text.size());
  out.value_.text = text.data();
  return out;
}

JsonValue JsonValue::List(std::span<const JsonValue> items) {
  JsonValue out;
  out.kind_ = Kind::List;
  out.size_ = static_cast<uint32_t>(items.size());
  out.value_.items = items.data();
  return out;
}

// Takes the members as they are; they must already be sorted by key with no duplicates, or Find
// will miss some.
JsonValue JsonValue::Object(std::span<const JsonMember> members) {
  JsonValue out;
  out.kind_ = Kind::Object;
  out.size_ = static_cast<uint32_t>(members.size());
  out.value_.members = members.data();
  return out;
}

// Whole numbers beyond 2^53 may be rounded. Values that are not numbers give 0, so check IsNumber
// to tell them from a real zero.
double JsonValue::AsDouble() const {
  switch (kind_) {
    case Kind::Unsigned:
      return static_cast<double>(value_.whole);
    case Kind::Integer:
      return static_cast<double>(value_.integer);
    case Kind::Float:
      return value_.real;
    default:
      return 0;
  }
}

// A float loses its fraction, so 2.7 gives 2 and -2.7 gives -2; an unsigned 2^64 - 1 becomes -1.
int64_t JsonValue::AsInt64() const {
  switch (kind_) {
    case Kind::Unsigned:
      return static_cast<int64_t>(value_.whole);
    case Kind::Integer:
      return value_.integer;
    case Kind::Float:
      return static_cast<int64_t>(value_.real);
    default:
      return 0;
  }
}

std::span<const JsonValue> JsonValue::Items() const {
  if (!IsList()) return {};
  return {value_.items, size_};
}

std::span<const JsonMember> JsonValue::Members() const {
  if (!IsObject()) return {};
  return {value_.members, size_};
}

// Binary search for the first key not below `key`. With members a and c, looking for b stops at c,
// whose key differs, so the result is null. Values other than objects have no members and give
// null too. The pointer refers to the member array, not to this value.
const JsonValue* JsonValue::Find(std::string_view key) const {
  std::span<const JsonMember> members = Members();
  auto it =
      std::lower_bound(members.begin(), members.end(), key,
                       [](const JsonMember& member, std::string_view wanted) { return member.key < wanted; });
  return it != members.end() && it->key == key ? &it->value : nullptr;
}

nlohmann::json JsonValue::ToNlohmann() const {
  switch (kind_) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return value_.boolean;
    case Kind::Unsigned:
      return value_.whole;
    case Kind::Integer:
      return value_.integer;
    case Kind::Float:
      return value_.real;
    case Kind::Text:
      return std::string(AsText());
    case Kind::List: {
      // Starting from array() keeps an empty list a list; a default json would stay null. The same
      // goes for object() below.
      nlohmann::json list = nlohmann::json::array();
      for (const JsonValue& item : Items()) list.push_back(item.ToNlohmann());
      return list;
    }
    case Kind::Object: {
      nlohmann::json object = nlohmann::json::object();
      for (const JsonMember& member : Members()) object[std::string(member.key)] = member.value.ToNlohmann();
      return object;
    }
  }
  return nullptr;
}

}  // namespace engine
