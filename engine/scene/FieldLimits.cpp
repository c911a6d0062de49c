#include "engine/scene/FieldLimits.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

template <class T>
std::string Text(T value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string DescribeLimit(const FieldLimit& limit) {
  return "outside its limit " + Text(limit.min) + " to " + Text(limit.max);
}

const FieldLimit* FieldLimitVisitor::LimitOf(const char* name) const {
  for (const FieldLimit& limit : limits_)
    if (std::strcmp(limit.field, name) == 0) return &limit;
  return nullptr;
}

void FieldLimitVisitor::Int(const char* name, int32_t& v) {
  const FieldLimit* limit = LimitOf(name);
  if (!limit || (v >= limit->min && v <= limit->max)) return;
  const auto nearest = static_cast<int32_t>(v < limit->min ? std::ceil(limit->min) : std::floor(limit->max));
  found_.push_back({*limit, Text(v), Text(nearest)});
  if (clamp_) v = nearest;
}

void FieldLimitVisitor::Float(const char* name, float& v) {
  const FieldLimit* limit = LimitOf(name);
  if (!limit || (v >= limit->min && v <= limit->max)) return;
  // A value that is not a number is nearest to neither end: the lower one is used.
  const float nearest = v > limit->max ? limit->max : limit->min;
  found_.push_back({*limit, Text(v), Text(nearest)});
  if (clamp_) v = nearest;
}

}  // namespace engine
