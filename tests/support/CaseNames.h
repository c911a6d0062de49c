// Names for the cases of parameterised tests, so that ctest and --gtest_filter show what a case is instead of
// its index or its bytes. A test name takes letters, digits and underscores only:
//   INSTANTIATE_TEST_SUITE_P(Cases, T, testing::ValuesIn(kCases), testing_support::ByName());
//   [](const auto& c) { return testing_support::Name("X", c.param.x, "Y", c.param.y); }  // X10_Ym2p5
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/FieldVisitor.h"

namespace testing_support {

// Letters and digits as they are, '-' as m, '.' as p, anything else as one underscore between words.
inline std::string Identifier(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (c == '-' && name.empty())
      continue;
    else if (c == '-')
      name += 'm';
    else if (c == '.')
      name += 'p';
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// The parts printed one after the other, each number or word made an identifier, joined by underscores
// after each value: Name("X", -45, "Y", 1.5f) is "Xm45_Y1p5".
template <class... Parts>
std::string Name(const Parts&... parts) {
  std::string name;
  bool value = false;
  auto add = [&](const auto& part) {
    std::ostringstream text;
    text << part;
    if constexpr (std::is_convertible_v<decltype(part), std::string_view>) {
      if (value) name += '_';
      name += Identifier(text.str());
      value = false;
    } else {
      std::string number = text.str();
      if (!number.empty() && number[0] == '-') number[0] = 'm';
      name += Identifier(number);
      value = true;
    }
  };
  (add(parts), ...);
  return name;
}

// The name a data file gives an enum value (engine::EnumNames), or its number past the names.
template <class E>
std::string EnumName(E value) {
  const int index = static_cast<int>(value);
  if (index >= 0 && index < engine::EnumNames<E>::count) return engine::EnumNames<E>::names[index];
  return "Value" + std::to_string(index);
}

// For a case with a `name` field.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& c) const {
    return Identifier(c.param.name);
  }
};

}  // namespace testing_support
