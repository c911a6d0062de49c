/*
 * Fills an object's fields from one JSON value: a typed method finds its field, checks its form,
 * then writes it, or records an error with its place and leaves a plain field as it was. The same
 * fields are visited in two passes: Pass::Values sets plain fields and list sizes, and the other
 * pass resolves references. Lists and records open child readers that share the errors, pass and
 * resolver. The names asked for gather on a stack per thread, against which unknown keys are
 * checked.
 */
#include "engine/data/JsonFieldReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/JsonDocument.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"

namespace engine {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts are needed because std::tolower is undefined for negative values, which a
           // plain char can hold for non-ASCII bytes.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool HexColor(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  // Two digits make a channel: "#ff8000" gives 255, 128 and 0, so about 1, 0.5 and 0, and alpha
  // keeps its 1. `out` is written after the last digit has passed, so a bad text leaves it alone.
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// A number that fits a float (a larger one would not convert safely).
bool IsFloat(const JsonValue& j) {
  return j.IsNumber() && std::abs(j.AsDouble()) <= std::numeric_limits<float>::max();
}

// The field names asked of the readers alive, the innermost last (see askedFrom_).
std::vector<std::string_view>& AskedStack() {
  // Nested readers share this one vector, and askedFrom_ marks where a reader's own names begin.
  // It holds views, so a field name must outlive the reader it is asked of.
  thread_local std::vector<std::string_view> asked;
  return asked;
}

std::string NameList(const char* const* names, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ", " : "") + Quoted(names[i]);
  return list;
}

// An nlohmann value read again as a document, through the one reader of data files.
std::unique_ptr<JsonDocument> Reread(const nlohmann::json& value, DataErrors& errors) {
  std::unique_ptr<JsonDocument> document = JsonReader::Read(value.dump(), errors);
  // A value that could not be read becomes an empty document, so the constructor can take its root
  // without a check.
  return document ? std::move(document) : std::make_unique<JsonDocument>();
}

}  // namespace

// value_ is taken from owned_, so owned_ has to be declared before value_ in the class.
JsonFieldReader::JsonFieldReader(const nlohmann::json& value, std::string pointer, DataErrors& errors,
                                 Pass pass, ReferenceResolver* resolver)
    : owned_(Reread(value, errors)),
      value_(owned_->Root()),
      pointer_(std::move(pointer)),
      errors_(errors),
      pass_(pass),
      resolver_(resolver),
      askedFrom_(AskedStack().size()) {}

JsonFieldReader::JsonFieldReader(const JsonValue& value, std::string pointer, DataErrors& errors, Pass pass,
                                 ReferenceResolver* resolver)
    : value_(value),
      pointer_(std::move(pointer)),
      errors_(errors),
      pass_(pass),
      resolver_(resolver),
      askedFrom_(AskedStack().size()) {}

// A child keeps a pointer to its parent and its key instead of a finished path, so text is built
// for errors alone; the parent must outlive it.
JsonFieldReader::JsonFieldReader(const JsonValue& value, const JsonFieldReader& parent, const char* key,
                                 size_t index, bool element)
    : value_(value),
      parent_(&parent),
      key_(key),
      index_(index),
      errors_(parent.errors_),
      pass_(parent.pass_),
      resolver_(parent.resolver_),
      element_(element),
      askedFrom_(AskedStack().size()) {}

JsonFieldReader::~JsonFieldReader() {
  // Readers on a thread must end in the reverse order of their start: one that ended early would
  // cut off the names of those started after it.
  AskedStack().resize(askedFrom_);
}

bool JsonFieldReader::Begin() {
  if (value_.IsObject()) return true;
  // Reported in one pass, or the same mistake would be listed twice.
  if (pass_ == Pass::Values) errors_.Add(Pointer(), "expected an object, found " + Describe(value_));
  return false;
}

// Call this after the fields have been asked for, since a key not asked for by then counts as
// unknown. `reserved` holds keys that are known without being asked for, and keys starting with
// "//" are comments.
void JsonFieldReader::ReportUnknownKeys(std::span<const std::string_view> reserved) {
  if (!KeepsAsked()) return;
  const std::vector<std::string_view>& stack = AskedStack();
  const auto asked = std::span(stack).subspan(askedFrom_);
  for (const JsonMember& member : value_.Members()) {
    const std::string_view key = member.key;
    if (key.starts_with("//")) continue;
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    if (std::find(asked.begin(), asked.end(), key) != asked.end()) continue;
    std::string known;
    for (std::string_view name : reserved) known += (known.empty() ? "" : ", ") + std::string(name);
    for (std::string_view name : asked) known += (known.empty() ? "" : ", ") + std::string(name);
    errors_.Add(ChildPointer(Pointer(), key), known.empty() ? "unknown field (nothing here takes fields)"
                                                            : "unknown field; fields here: " + known);
  }
}

const JsonValue* JsonFieldReader::Find(const char* name) {
  // A list element has no field name: whatever name the visitor passes, it gets the element
  // itself.
  if (element_) return &value_;
  // Noted before the lookup, so that fields the file leaves out still appear in the list of known
  // ones.
  if (KeepsAsked()) AskedStack().emplace_back(name);
  return value_.Find(name);
}

const JsonValue* JsonFieldReader::ValueOf(const char* name) {
  // Plain fields are settled in the Values pass; null here makes their methods return without
  // touching the variable, just as for an absent field.
  if (pass_ != Pass::Values) return nullptr;
  return Find(name);
}

// Climbs to the outermost reader and adds a step per level. An element adds its index but no name,
// so item 2 of item 1 of "grid" is at "/grid/1/2".
std::string JsonFieldReader::Pointer() const {
  if (!parent_) return pointer_;
  std::string place = parent_->PointerOf(key_);
  return element_ ? ChildPointer(place, index_) : place;
}

std::string JsonFieldReader::PointerOf(const char* name) const {
  return element_ ? Pointer() : ChildPointer(Pointer(), name);
}

void JsonFieldReader::Expected(const char* name, std::string_view what, const JsonValue& found) {
  errors_.Add(PointerOf(name), "expected " + std::string(what) + ", found " + Describe(found));
}

bool JsonFieldReader::Numbers(const JsonValue& value, size_t count, float* out) const {
  if (!value.IsList() || value.Size() != count) return false;
  // The items are checked before the first is written, so on false `out` is as it was; Colour
  // relies on this when it tries two lengths.
  for (const JsonValue& item : value.Items())
    if (!IsFloat(item)) return false;
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(value[i].AsDouble());
  return true;
}

void JsonFieldReader::Bool(const char* name, bool& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  if (!j->IsBool()) return Expected(name, "true or false", *j);
  v = j->AsBool();
}

void JsonFieldReader::Int(const char* name, int32_t& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  if (!j->IsNumber()) return Expected(name, "a whole number", *j);
  double number = j->AsDouble();
  // 3.0 passes as 3 while 2.5 is refused. The range is checked on the double because converting
  // one that does not fit is undefined.
  if (std::floor(number) != number || number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max())
    return Expected(name, "a whole number", *j);
  v = static_cast<int32_t>(number);
}

void JsonFieldReader::Float(const char* name, float& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  if (!IsFloat(*j)) return Expected(name, "a number", *j);
  v = static_cast<float>(j->AsDouble());
}

void JsonFieldReader::String(const char* name, std::string& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  if (!j->IsText()) return Expected(name, "a text", *j);
  v = j->AsText();
}

void JsonFieldReader::Vector2(const char* name, Vec2& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  float n[2];
  if (!Numbers(*j, 2, n)) return Expected(name, "[x, y]", *j);
  v = {n[0], n[1]};
}

void JsonFieldReader::Vector3(const char* name, Vec3& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  float n[3];
  if (!Numbers(*j, 3, n)) return Expected(name, "[x, y, z]", *j);
  v = {n[0], n[1], n[2]};
}

void JsonFieldReader::Colour(const char* name, Color& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  // With three numbers the fourth entry stays 1, which makes the colour opaque.
  float n[4] = {1, 1, 1, 1};
  if (j->IsText() && HexColor(j->AsText(), v)) return;
  if (Numbers(*j, 3, n) || Numbers(*j, 4, n)) {
    v = {n[0], n[1], n[2], n[3]};
    return;
  }
  Expected(name, "[r, g, b], [r, g, b, a], \"#rrggbb\" or \"#rrggbbaa\"", *j);
}

void JsonFieldReader::Rotation(const char* name, Quat& v) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  float n[4];
  if (Numbers(*j, 3, n)) {
    v = FromEuler({n[0], n[1], n[2]});
    return;
  }
  if (Numbers(*j, 4, n)) {
    // The file puts w last but the constructor takes it first. The length need not be 1: [0, 0, 0,
    // 2] becomes the identity.
    Quat q(n[3], n[0], n[1], n[2]);
    // A quaternion of almost no length has no direction to normalize, so it falls through to the
    // error.
    if (glm::length(q) > 1e-6f) {
      v = glm::normalize(q);
      return;
    }
  }
  Expected(name, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]", *j);
}

void JsonFieldReader::Enum(const char* name, int32_t& v, const char* const* names, int count) {
  const JsonValue* j = ValueOf(name);
  if (!j) return;
  if (j->IsWhole() && (!names || (j->AsInt64() >= 0 && j->AsInt64() < count))) {
    v = static_cast<int32_t>(j->AsInt64());
    return;
  }
  if (!names) return Expected(name, "a whole number", *j);
  if (j->IsText()) {
    const std::string_view text = j->AsText();
    // An exact match is looked for before one that ignores case: with the names "Low" and "low",
    // the text "low" gives 1 and "LOW" gives 0.
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < count; ++i)
        if (pass == 0 ? text == names[i] : SameLetters(text, names[i])) {
          v = i;
          return;
        }
  }
  Expected(name,
           "one of " + NameList(names, count) + " (or a number from 0 to " + std::to_string(count - 1) + ")",
           *j);
}

void JsonFieldReader::Reference(const char* name, RefBase& ref, const RefTarget& target) {
  // Find and not ValueOf, since both passes need the value: the first checks its form, the second
  // resolves it.
  const JsonValue* j = Find(name);
  if (!j) return;
  if (pass_ == Pass::Values) {
    if (!j->IsText() && !j->IsNull()) Expected(name, "a reference text such as \"@name\" or \"./Child\"", *j);
    return;
  }
  if (j->IsNull()) return ref.Reset();
  // A wrong form was already reported in the Values pass, so it is passed over quietly here.
  if (!j->IsText() || !resolver_) return;
  std::string error;
  Object* found = resolver_->Resolve(j->AsText(), target, error);
  // A reference that cannot be resolved leaves `ref` unchanged, while an explicit null above
  // clears it.
  if (!error.empty()) return errors_.Add(PointerOf(name), error);
  ref.Reset(found);
}

void JsonFieldReader::List(const char* name, ListAccess& list) {
  const JsonValue* j = Find(name);
  if (!j) return;
  if (!j->IsList()) {
    if (pass_ == Pass::Values) Expected(name, "a list", *j);
    return;
  }
  // The list gets its length in the Values pass alone. If the length differs in the later pass,
  // the indexes no longer pair up with the file's items, so the list is skipped.
  if (pass_ == Pass::Values)
    list.Resize(j->Size());
  else if (list.Size() != j->Size())
    return;
  for (size_t i = 0; i < j->Size(); ++i) {
    JsonFieldReader element((*j)[i], *this, name, i, true);
    list.VisitElement(i, element);
  }
}

void JsonFieldReader::Record(const char* name, RecordAccess& record) {
  const JsonValue* j = Find(name);
  if (!j) return;
  JsonFieldReader inner(*j, *this, name, 0, false);
  if (!inner.Begin()) return;
  record.Visit(inner);
  // Visit has asked for the record's fields by now, and `inner` still holds their names; they go
  // when it is destroyed.
  inner.ReportUnknownKeys({});
}

}  // namespace engine
