/*
 * Checks number fields against limits looked up by field name; a field without a limit passes. A
 * value outside is recorded with its text and the nearest allowed value's. The field itself
 * changes only when clamp_ is set.
 */
#include "engine/scene/FieldLimits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string Text(int32_t value) {
  return std::to_string(value);
}

// The shortest text that reads back as the same float.
std::string Text(float value) {
  char buffer[64];
  // Whole numbers are printed in full here, since the loop below would turn 100 into 1e+02.
  if (std::floor(value) == value && std::fabs(value) < 1e15f) {
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
  }
  for (int digits = 1; digits < 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) return buffer;
  }
  // Nine digits tell any two floats apart. NaN also ends here, as it equals nothing read back.
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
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
  // Rounds inwards, so limits of 0.5 to 3.5 turn 0 into 1 and 9 into 3.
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
