#include "engine/data/JsonParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

using nlohmann::json;

namespace {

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

bool JsonParser::Parse(std::string_view text, json& out) {
  JsonParser parser(text);
  parser.SkipSpace();
  if (!parser.Value(out, 0)) return false;
  parser.SkipSpace();
  return parser.at_ == parser.end_;
}

void JsonParser::SkipSpace() {
  while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

bool JsonParser::Value(json& out, int depth) {
  if (at_ == end_) return false;
  switch (*at_) {
    case '{':
      return Object(out, depth + 1);
    case '[':
      return List(out, depth + 1);
    case '"': {
      std::string text;
      if (!Text(text)) return false;
      out = std::move(text);
      return true;
    }
    case 't':
      out = true;
      return Word("true");
    case 'f':
      out = false;
      return Word("false");
    case 'n':
      out = nullptr;
      return Word("null");
    default:
      return Number(out);
  }
}

bool JsonParser::Object(json& out, int depth) {
  if (depth > kMaxDepth) return false;
  ++at_;
  out = json::object();
  json::object_t& members = out.get_ref<json::object_t&>();
  SkipSpace();
  if (at_ < end_ && *at_ == '}') {
    ++at_;
    return true;
  }
  std::string key;
  while (true) {
    if (at_ == end_ || *at_ != '"' || !Text(key)) return false;
    SkipSpace();
    if (at_ == end_ || *at_ != ':') return false;
    ++at_;
    SkipSpace();
    json value;
    if (!Value(value, depth)) return false;
    // A repeated key keeps its last value, as nlohmann's parser does.
    members.insert_or_assign(key, std::move(value));
    SkipSpace();
    if (at_ == end_) return false;
    if (*at_ == '}') {
      ++at_;
      return true;
    }
    if (*at_ != ',') return false;
    ++at_;
    SkipSpace();
  }
}

bool JsonParser::List(json& out, int depth) {
  if (depth > kMaxDepth) return false;
  ++at_;
  const size_t first = pending_.size();
  SkipSpace();
  if (at_ < end_ && *at_ == ']') {
    ++at_;
    out = json::array();
    return true;
  }
  while (true) {
    json element;
    if (!Value(element, depth)) return false;
    pending_.push_back(std::move(element));
    SkipSpace();
    if (at_ == end_) return false;
    if (*at_ == ']') break;
    if (*at_ != ',') return false;
    ++at_;
    SkipSpace();
  }
  ++at_;
  out = json::array();
  json::array_t& elements = out.get_ref<json::array_t&>();
  elements.reserve(pending_.size() - first);
  for (size_t i = first; i < pending_.size(); ++i) elements.push_back(std::move(pending_[i]));
  pending_.resize(first);
  return true;
}

bool JsonParser::Text(std::string& out) {
  ++at_;
  const char* start = at_;
  while (at_ < end_ && *at_ != '"' && *at_ != '\\') {
    const auto c = static_cast<unsigned char>(*at_);
    if (c < 0x20 || c > 0x7f) return false;
    ++at_;
  }
  out.assign(start, at_);
  while (at_ < end_ && *at_ != '"') {
    const auto c = static_cast<unsigned char>(*at_);
    if (c < 0x20 || c > 0x7f) return false;
    if (c != '\\') {
      out += *at_++;
      continue;
    }
    if (++at_ == end_) return false;
    switch (*at_++) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        return false;  // "\u" among them
    }
  }
  if (at_ == end_) return false;
  ++at_;
  return true;
}

bool JsonParser::Word(std::string_view word) {
  if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
    return false;
  at_ += word.size();
  return true;
}

bool JsonParser::Number(json& out) {
  const char* start = at_;
  const bool negative = at_ < end_ && *at_ == '-';
  if (negative) ++at_;
  if (at_ == end_ || !IsDigit(*at_)) return false;
  uint64_t digits = 0;
  int significant = 0;  // digits in `digits` from the first non-zero one
  auto take = [&](char c) {
    if (significant == 0 && c == '0') return;
    if (++significant <= kMaxWholeDigits) digits = digits * 10 + static_cast<uint64_t>(c - '0');
  };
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
      if (++exponentDigits <= kMaxExponentDigits) exponent = exponent * 10 + (*at_ - '0');
      ++at_;
    }
    if (down) exponent = -exponent;
  }
  if (whole) {
    if (significant > kMaxWholeDigits) return false;
    if (negative)
      out = -static_cast<json::number_integer_t>(digits);
    else
      out = static_cast<json::number_unsigned_t>(digits);
    return true;
  }
  const int power = exponent - fraction;
  if (significant <= kMaxExactDigits && exponentDigits <= kMaxExponentDigits && power >= -kMaxExactPower &&
      power <= kMaxExactPower) {
    double value = static_cast<double>(digits);
    value = power < 0 ? value / kPowersOfTen[-power] : value * kPowersOfTen[power];
    out = negative ? -value : value;
    return true;
  }
  const std::string token(start, at_);
  const double value = std::strtod(token.c_str(), nullptr);
  out = value;
  return std::isfinite(value);  // nlohmann refuses numbers past the range of a double
}

}  // namespace engine
