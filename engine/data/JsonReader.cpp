/*
 * Turns the event callbacks of nlohmann's parser into values stored in a JsonDocument. Each
 * finished value goes through Put, which makes it the root or leaves it waiting for the innermost
 * open container; the closing event hands that container's waiting values to the document and puts
 * the result one level up. A callback that returns false stops the parse, while a repeated key is
 * only logged, and Read then drops the finished document.
 */
#include "engine/data/JsonReader.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/JsonText.h"

namespace engine {

namespace {

// Builds the document from the parser's events. Elements and members wait on a stack until their list or
// object ends, so that each is stored once, whole.
class DocumentBuilder {
 public:
  DocumentBuilder(JsonDocument& document, DataErrors& errors) : document_(document), errors_(errors) {}

  bool null() { return Put(JsonValue()); }
  bool boolean(bool value) { return Put(JsonValue::Bool(value)); }
  bool number_integer(int64_t value) { return Put(JsonValue::Integer(value)); }
  bool number_unsigned(uint64_t value) { return Put(JsonValue::Unsigned(value)); }
  bool number_float(double value, const std::string&) { return Put(JsonValue::Float(value)); }
  bool string(std::string& text) { return Put(document_.KeepText(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }  // JSON text has none
  bool start_object(size_t) { return Open(true); }
  bool start_array(size_t) { return Open(false); }
  bool key(std::string& key) {
    // The key is needed until its value ends, so the view points at the document's kept text and
    // not at the parser's string.
    open_.back().key = document_.KeepText(key).AsText();
    return true;
  }
  bool end_object();
  bool end_array();
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e);

 private:
  // One list or object whose end has not been read yet. While a nested value is being read, key or
  // index still names that value's place, because Put advances index only once the value is
  // complete.
  struct Container {
    bool object;
    size_t first;  // its first waiting element or member
    std::string_view key;
    size_t index = 0;
  };

  bool Put(JsonValue value);
  bool Open(bool object);
  // The pointer of the value the innermost `levels` open containers lead to.
  std::string Pointer(size_t levels) const;

  JsonDocument& document_;
  DataErrors& errors_;
  std::vector<Container> open_;
  std::vector<JsonValue> pendingItems_;
  std::vector<JsonMember> pendingMembers_;
  std::vector<std::string_view> repeated_;
};

bool DocumentBuilder::Put(JsonValue value) {
  if (open_.empty()) {
    document_.SetRoot(value);
    return true;
  }
  Container& top = open_.back();
  if (top.object)
    pendingMembers_.push_back({top.key, value});
  else
    pendingItems_.push_back(value);
  ++top.index;
  return true;
}

// Lets 200 containers be open at once and refuses the 201st, whose own place the error names.
bool DocumentBuilder::Open(bool object) {
  if (open_.size() >= static_cast<size_t>(JsonReader::kMaxDepth)) {
    errors_.Add(Pointer(open_.size()),
                "nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " lists and objects");
    return false;
  }
  // Members and elements wait on separate stacks, so the start mark comes from the one this
  // container will fill. In {"a": 1, "b": {"c": 2}} the inner object starts at 1; its end takes
  // "c" off, and "b" then lands in slot 1.
  open_.push_back({object, object ? pendingMembers_.size() : pendingItems_.size(), {}});
  return true;
}

bool DocumentBuilder::end_object() {
  const size_t first = open_.back().first;
  repeated_.clear();
  const JsonValue object = document_.KeepObject(std::span(pendingMembers_).subspan(first), repeated_);
  // The object is still open here, so leaving out the last level gives its own pointer and not
  // that of its last member. Parsing goes on, so later faults are reported in the same run.
  for (std::string_view key : repeated_)
    errors_.Add(Pointer(open_.size() - 1), "the key " + Quoted(key) + " is given twice");
  pendingMembers_.resize(first);
  // The container must be popped before Put, or the result would be added to itself instead of its
  // parent.
  open_.pop_back();
  return Put(object);
}

bool DocumentBuilder::end_array() {
  const size_t first = open_.back().first;
  const JsonValue list = document_.KeepList(std::span(pendingItems_).subspan(first));
  pendingItems_.resize(first);
  open_.pop_back();
  return Put(list);
}

bool DocumentBuilder::parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
  // what() starts with the library's own tag, "[json.exception.parse_error.101] ".
  std::string_view message = e.what();
  if (size_t end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
  errors_.Add("", "not valid JSON: " + std::string(message));
  return false;
}

// For {"a": [5, {"b": the open containers are an object at key "a", a list at index 1 and an
// object at key "b", so two levels give "/a/1" and three give "/a/1/b".
std::string DocumentBuilder::Pointer(size_t levels) const {
  std::string pointer;
  for (size_t i = 0; i < levels; ++i)
    pointer = open_[i].object ? ChildPointer(pointer, open_[i].key) : ChildPointer(pointer, open_[i].index);
  return pointer;
}

}  // namespace

std::unique_ptr<JsonDocument> JsonReader::Read(std::string_view text, DataErrors& errors) {
  auto document = std::make_unique<JsonDocument>();
  const size_t before = errors.Lines().size();
  DocumentBuilder builder(*document, errors);
  const bool read = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  // The list may already hold errors from earlier work, so only those added during this read
  // reject the document.
  if (!read || errors.Lines().size() > before) return nullptr;
  return document;
}

}  // namespace engine
