// Small helpers for error messages about JSON values: how a found value reads, and JSON pointers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/JsonValue.h"

namespace engine {

// A short description of a value for "found ...": a number or text as written, "a list of 3", "an object".
std::string Describe(const JsonValue& value);
// The pointer of a key or an element below `pointer`.
std::string ChildPointer(std::string_view pointer, std::string_view key);
std::string ChildPointer(std::string_view pointer, size_t index);
// "text" in double quotes.
std::string Quoted(std::string_view text);

}  // namespace engine
