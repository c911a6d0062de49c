/*
 * Recursive descent over one text in memory: at_ moves towards end_, and Value picks the reading
 * method from the first character it meets. Parse moves the text into a document before it builds
 * the parser, because at_, end_ and the views of unescaped texts all refer to the document's copy.
 * A method that meets something it does not take returns false, and its callers pass that up until
 * Parse gives the text back. Lists and objects gather their children on two shared stacks and hand
 * them to the document when they close.
 */
#include "engine/data/JsonParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// These are all exact doubles: 10^22 is 2^22 * 5^22, and 5^22 is below 2^53. The last index must
// match kMaxExactPower, which bounds the lookups in Number.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;
constexpr int kMaxExactDigits = 15;  // below 2^53, so the digits make an exact double
constexpr int kMaxWholeDigits = 18;  // below 2^63, so they fit either integer kind
constexpr int kMaxExponentDigits = 4;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::unique_ptr<JsonDocument> JsonParser::Parse(std::string& text) {
  // JsonValue keeps lengths and counts in 32 bits, and none of them can exceed the length of the
  // text.
  if (text.size() > std::numeric_limits<uint32_t>::max()) return nullptr;
  auto document = std::make_unique<JsonDocument>(std::move(text));
  JsonParser parser(*document);
  JsonValue root;
  parser.SkipSpace();
  const bool read = parser.Value(root, 0);
  parser.SkipSpace();
  // Anything but space after the root value is refused as well, as in "1 2".
  if (!read || parser.at_ != parser.end_) {
    text = document->ReleaseSource();
    return nullptr;
  }
  document->SetRoot(root);
  return document;
}

JsonParser::JsonParser(JsonDocument& document)
    : document_(document),
      at_(document.Source().data()),
      end_(document.Source().data() + document.Source().size()) {}

void JsonParser::SkipSpace() {
  while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

// `depth` counts the containers around the value, so a root list runs at 1 and the 201st nested
// one is refused. `out` may already be set when this returns false, so it must not be used then.
bool JsonParser::Value(JsonValue& out, int depth) {
  if (at_ == end_) return false;
  switch (*at_) {
    case '{':
      return Object(out, depth + 1);
    case '[':
      return List(out, depth + 1);
    case '"': {
      std::string_view text;
      if (!Text(text)) return false;
      out = JsonValue::Text(text);
      return true;
    }
    case 't':
      out = JsonValue::Bool(true);
      return Word("true");
    case 'f':
      out = JsonValue::Bool(false);
      return Word("false");
    case 'n':
      out = JsonValue();
      return Word("null");
    default:
      return Number(out);
  }
}

bool JsonParser::Object(JsonValue& out, int depth) {
  if (depth > kMaxDepth) return false;
  ++at_;
  // Open objects share the stack, each owning the part from its `first` on. In {"a":1,"b":{"c":2}}
  // the inner object starts at 1, keeps only c and shrinks the stack back to 1 before the outer
  // one pushes b.
  const size_t first = pendingMembers_.size();
  SkipSpace();
  if (at_ < end_ && *at_ == '}') {
    ++at_;
    out = JsonValue::Object({});
    return true;
  }
  while (true) {
    JsonMember member;
    if (at_ == end_ || *at_ != '"' || !Text(member.key)) return false;
    SkipSpace();
    if (at_ == end_ || *at_ != ':') return false;
    ++at_;
    SkipSpace();
    if (!Value(member.value, depth)) return false;
    pendingMembers_.push_back(member);
    SkipSpace();
    if (at_ == end_) return false;
    if (*at_ == '}') break;
    if (*at_ != ',') return false;
    ++at_;
    // A member has to follow the comma, so with {"a":1,} the loop meets '}' where it needs a quote
    // and refuses.
    SkipSpace();
  }
  ++at_;
  out = document_.KeepObject(std::span(pendingMembers_).subspan(first));
  pendingMembers_.resize(first);
  return true;
}

bool JsonParser::List(JsonValue& out, int depth) {
  if (depth > kMaxDepth) return false;
  ++at_;
  const size_t first = pendingItems_.size();
  SkipSpace();
  if (at_ < end_ && *at_ == ']') {
    ++at_;
    out = JsonValue::List({});
    return true;
  }
  while (true) {
    // Read into a local, since a nested list pushes onto the same vector and may move its storage.
    JsonValue item;
    if (!Value(item, depth)) return false;
    pendingItems_.push_back(item);
    SkipSpace();
    if (at_ == end_) return false;
    if (*at_ == ']') break;
    if (*at_ != ',') return false;
    ++at_;
    SkipSpace();
  }
  ++at_;
  out = document_.KeepList(std::span(pendingItems_).subspan(first));
  pendingItems_.resize(first);
  return true;
}

bool JsonParser::Text(std::string_view& out) {
  ++at_;
  const char* start = at_;
  while (at_ < end_ && *at_ != '"' && *at_ != '\\') {
    // Unsigned, so that bytes above 127 do not turn negative where char is signed and pass for
    // control characters.
    const auto c = static_cast<unsigned char>(*at_);
    if (c < 0x20 || c > 0x7f) return false;
    ++at_;
  }
  if (at_ < end_ && *at_ == '"') {
    out = std::string_view(start, static_cast<size_t>(at_ - start));
    ++at_;
    return true;
  }
  // A backslash or the end of the text leads here. What was read so far is copied, and the rest is
  // decoded behind it; at the end of the text the loop does not run and the check after it
  // refuses.
  escaped_.assign(start, at_);
  while (at_ < end_ && *at_ != '"') {
    const auto c = static_cast<unsigned char>(*at_);
    if (c < 0x20 || c > 0x7f) return false;
    if (c != '\\') {
      escaped_ += *at_++;
      continue;
    }
    if (++at_ == end_) return false;
    switch (*at_++) {
      case '"':
        escaped_ += '"';
        break;
      case '\\':
        escaped_ += '\\';
        break;
      case '/':
        escaped_ += '/';
        break;
      case 'b':
        escaped_ += '\b';
        break;
      case 'f':
        escaped_ += '\f';
        break;
      case 'n':
        escaped_ += '\n';
        break;
      case 'r':
        escaped_ += '\r';
        break;
      case 't':
        escaped_ += '\t';
        break;
      default:
        return false;  // "\u" among them
    }
  }
  if (at_ == end_) return false;
  ++at_;
  // escaped_ is overwritten by the next text with escapes, so the view must come from the
  // document's kept text.
  out = document_.KeepText(escaped_).AsText();
  return true;
}

bool JsonParser::Word(std::string_view word) {
  if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
    return false;
  at_ += word.size();
  return true;
}

bool JsonParser::Number(JsonValue& out) {
  const char* start = at_;
  const bool negative = at_ < end_ && *at_ == '-';
  if (negative) ++at_;
  if (at_ == end_ || !IsDigit(*at_)) return false;
  uint64_t digits = 0;
  int significant = 0;  // digits in `digits` from the first non-zero one
  // Leading zeros are skipped, and digits past the 18th are counted but not added, so `digits`
  // cannot overflow. The count then sends such a number to strtod, or refuses it if it is whole.
  auto take = [&](char c) {
    if (significant == 0 && c == '0') return;
    if (++significant <= kMaxWholeDigits) digits = digits * 10 + static_cast<uint64_t>(c - '0');
  };
  // A leading zero stands alone: in "012" the 1 is left unread, and the caller refuses it.
  if (*at_ == '0') {
    ++at_;
  } else {
    while (at_ < end_ && IsDigit(*at_)) take(*at_++);
  }
  int fraction = 0;
  bool whole = true;
  if (at_ < end_ && *at_ == '.') {
    whole = false;
    ++at_;
    if (at_ == end_ || !IsDigit(*at_)) return false;
    while (at_ < end_ && IsDigit(*at_)) {
      take(*at_++);
      // Zeros that `take` skips still count here: 0.05 gives digits 5 and fraction 2, hence 5 /
      // 100.
      ++fraction;
    }
  }
  int exponent = 0;
  int exponentDigits = 0;
  if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
    whole = false;
    ++at_;
    bool down = false;
    if (at_ < end_ && (*at_ == '+' || *at_ == '-')) down = *at_++ == '-';
    if (at_ == end_ || !IsDigit(*at_)) return false;
    while (at_ < end_ && IsDigit(*at_)) {
      // Counting on without adding keeps `exponent` within its int; an exponent of more than four
      // digits goes to strtod.
      if (++exponentDigits <= kMaxExponentDigits) exponent = exponent * 10 + (*at_ - '0');
      ++at_;
    }
    if (down) exponent = -exponent;
  }
  if (whole) {
    if (significant > kMaxWholeDigits) return false;
    out = negative ? JsonValue::Integer(-static_cast<int64_t>(digits)) : JsonValue::Unsigned(digits);
    return true;
  }
  // For 12.5e1 the digits are 125, fraction is 1 and exponent 1, so power is 0 and the value 125.
  const int power = exponent - fraction;
  if (significant <= kMaxExactDigits && exponentDigits <= kMaxExponentDigits && power >= -kMaxExactPower &&
      power <= kMaxExactPower) {
    double value = static_cast<double>(digits);
    // Negative powers divide, because 0.1 and its like are not exact doubles and multiplying by
    // them would round twice.
    value = power < 0 ? value / kPowersOfTen[-power] : value * kPowersOfTen[power];
    out = JsonValue::Float(negative ? -value : value);
    return true;
  }
  // strtod needs a terminating zero, which the token's place in the source does not have.
  const std::string token(start, at_);
  const double value = std::strtod(token.c_str(), nullptr);
  out = JsonValue::Float(value);
  return std::isfinite(value);  // nlohmann refuses numbers past the range of a double
}

}  // namespace engine
