/*
 * Checks how JSON values become the fields of a Mover and which error appears when they cannot.
 * Every test goes through Read, which parses a text, lets JsonFieldReader fill the given Mover and
 * returns the error lines. One test covers the field kinds together with defaults; two tables then
 * cover the alternative ways to write a value and the values that are refused. The checks for
 * absent and refused fields rely on the defaults that DataTypes.h gives to Mover.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "DataTypes.h"
#include "engine/data/JsonFieldReader.h"

using data_test::Lane;
using data_test::Mode;
using data_test::Mover;
using engine::Color;
using engine::Vec3;

namespace {

// "movers.json" is only a label and no file is opened; it and "/mover" become the start of each
// error, as in "movers.json: /mover/_speed". Malformed JSON makes parse throw before the reader
// runs, so the texts passed here must be valid JSON even when their values are wrong.
std::vector<std::string> Read(const char* text, Mover& mover) {
  engine::DataErrors errors("movers.json");
  nlohmann::json value = nlohmann::json::parse(text);
  engine::JsonFieldReader(value, "/mover", errors).Read(mover);
  return errors.Lines();
}

// How far the rotation takes `from` away from `to`.
float Miss(engine::Quat rotation, Vec3 from, Vec3 to) {
  // Compares what the rotation does instead of its four numbers, because a quaternion and its
  // negative are the same rotation and rounding differs between ways of writing it.
  return glm::length(rotation * from - to);
}

TEST(JsonFieldReaderTest, ReadsEveryKindAndKeepsDefaultsOfAbsentFields) {
  Mover mover;
  auto errors = Read(R"({
    "// note": "comments are keys starting with //",
    "_speed": 4.5, "_count": 7, "_loop": true, "_label": "runner",
    "_offset": [1, 2], "_target": [3, 4, 5], "_color": [0.5, 0.25, 1],
    "_turn": [0, 90, 0], "_mode": "Fly", "_lane": 2,
    "_weights": [0.5, 1.5], "_first": {"length": 3, "marks": [1, 2]},
    "_steps": [{"marks": [4]}, {"length": 6}]
  })",
                     mover);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(mover._speed, 4.5f);
  EXPECT_EQ(mover._count, 7);
  EXPECT_TRUE(mover._loop);
  EXPECT_EQ(mover._label, "runner");
  EXPECT_EQ(mover._offset, engine::Vec2(1, 2));
  EXPECT_EQ(mover._target, Vec3(3, 4, 5));
  // Three numbers are enough for a color; alpha is then 1.
  EXPECT_EQ(mover._color, (Color{0.5f, 0.25f, 1, 1}));
  // 90 degrees about the vertical axis takes forward to right. A small distance is allowed because
  // the angle passes through sine and cosine.
  EXPECT_LT(Miss(mover._turn, engine::axis::kForward, engine::axis::kRight), 1e-5f);
  EXPECT_EQ(mover._mode, Mode::Fly);
  EXPECT_EQ(mover._lane, Lane::Right);
  EXPECT_EQ(mover._weights, (std::vector<float>{0.5f, 1.5f}));
  EXPECT_EQ(mover._first.length, 3);
  EXPECT_EQ(mover._first.marks, (std::vector<int32_t>{1, 2}));
  ASSERT_EQ(mover._steps.size(), 2u);
  EXPECT_EQ(mover._steps[0].length, 1) << "absent in JSON: the record's own default";
  EXPECT_EQ(mover._steps[0].marks, (std::vector<int32_t>{4}));
  EXPECT_EQ(mover._steps[1].length, 6);

  // A second Mover, since the first has had these fields overwritten.
  Mover untouched;
  EXPECT_TRUE(Read("{}", untouched).empty());
  EXPECT_EQ(untouched._speed, 2.5f);
  EXPECT_EQ(untouched._label, "mover");
  EXPECT_EQ(untouched._lane, Lane::Middle);
}

// One way of writing a value and a check of what it becomes. The check is a function because each
// case looks at a different field.
struct FormCase {
  const char* name;
  const char* json;
  std::function<void(const Mover&)> check;
};

class JsonFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(JsonFormTest, AcceptsEachWrittenForm) {
  Mover mover;
  auto errors = Read(GetParam().json, mover);
  ASSERT_TRUE(errors.empty()) << errors.front();
  GetParam().check(mover);
}

// "RotationEulerRollsBeforeTurning" pins the order of the angles. Rolling by 90 first takes right
// to up, and the turn about the vertical axis leaves it there. Turning first would put right along
// the forward axis, which the roll does not move, and the result would not be up.
INSTANTIATE_TEST_SUITE_P(
    Forms, JsonFormTest,
    testing::Values(
        FormCase{"ColorRgba", R"({"_color": [0.1, 0.2, 0.3, 0.4]})",
                 [](const Mover& m) {
                   EXPECT_EQ(m._color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
                 }},
        FormCase{"ColorHex", R"({"_color": "#ff8000"})",
                 [](const Mover& m) {
                   // Two hex digits per channel, divided by 255: "80" is 128, so green is 128 /
                   // 255, and alpha is 1 when absent.
                   EXPECT_EQ(m._color, (Color{1, 128 / 255.0f, 0, 1}));
                 }},
        FormCase{"ColorHexAlpha", R"({"_color": "#0000FF80"})",
                 [](const Mover& m) {
                   // The fourth pair is alpha, and capital digits are accepted too.
                   EXPECT_EQ(m._color, (Color{0, 0, 1, 128 / 255.0f}));
                 }},
        FormCase{"RotationQuaternionXyzw", R"({"_turn": [0, 0.7071068, 0, 0.7071068]})",
                 [](const Mover& m) {
                   // 0.7071068 is the sine and cosine of 45 degrees, half the angle, so this is
                   // the same 90 degree turn as [0, 90, 0] with w written last.
                   EXPECT_LT(Miss(m._turn, engine::axis::kForward, engine::axis::kRight), 1e-5f);
                 }},
        FormCase{
            "RotationEulerRollsBeforeTurning", R"({"_turn": [0, 90, 90]})",
            [](const Mover& m) { EXPECT_LT(Miss(m._turn, engine::axis::kRight, engine::axis::kUp), 1e-5f); }},
        FormCase{"EnumByNumber", R"({"_mode": 1})", [](const Mover& m) { EXPECT_EQ(m._mode, Mode::Run); }},
        FormCase{"EnumNameInAnyCase", R"({"_mode": "run"})",
                 [](const Mover& m) { EXPECT_EQ(m._mode, Mode::Run); }},
        FormCase{"WholeFloatIsAnInt", R"({"_count": 12.0})", [](const Mover& m) { EXPECT_EQ(m._count, 12); }},
        FormCase{"IntIsAFloat", R"({"_speed": 3})", [](const Mover& m) { EXPECT_EQ(m._speed, 3.0f); }},
        FormCase{"EmptyListClears", R"({"_weights": []})",
                 [](const Mover& m) { EXPECT_TRUE(m._weights.empty()); }}),
    [](const auto& test) { return test.param.name; });

struct BadCase {
  const char* name;
  const char* json;
  const char* error;
};

class JsonBadValueTest : public testing::TestWithParam<BadCase> {};

TEST_P(JsonBadValueTest, NamesFileAndPathAndKeepsTheField) {
  Mover mover;
  auto errors = Read(GetParam().json, mover);
  // Exactly one error: a bad value must not be reported again by the list or record around it.
  // Stopping here also protects errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], GetParam().error);
  // 2.5 and Walk are the defaults. They must hold in every case, whether the bad value was meant
  // for these fields or for another.
  EXPECT_EQ(mover._speed, 2.5f);
  EXPECT_EQ(mover._mode, Mode::Walk);
}

// "TooLargeForAFloat" is a valid double but lies beyond the float maximum of about 3.4e38.
// "ZeroQuaternion" has the right count of numbers but length 0, so it cannot be scaled to a
// rotation. In "WrongElement" the empty first record is fine and the fault is the second mark of
// the second step, hence "/_steps/1/marks/1". "UnknownKeyEscaped" shows the JSON Pointer rule that
// a slash inside a key is written "~1", so that it is not taken for a separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadValueTest,
    testing::Values(
        BadCase{"TextForNumber", R"({"_speed": "fast"})",
                "movers.json: /mover/_speed: expected a number, found \"fast\""},
        BadCase{"TooLargeForAFloat", R"({"_speed": 1e300})",
                "movers.json: /mover/_speed: expected a number, found 1e+300"},
        BadCase{"FractionForInt", R"({"_count": 2.5})",
                "movers.json: /mover/_count: expected a whole number, found 2.5"},
        BadCase{"NumberForBool", R"({"_loop": 1})",
                "movers.json: /mover/_loop: expected true or false, found 1"},
        BadCase{"ShortVector", R"({"_target": [1, 2]})",
                "movers.json: /mover/_target: expected [x, y, z], found a list of 2"},
        BadCase{"BadHex", R"({"_color": "#ff00zz"})",
                "movers.json: /mover/_color: expected [r, g, b], [r, g, b, a], \"#rrggbb\" or \"#rrggbbaa\", "
                "found "
                "\"#ff00zz\""},
        BadCase{"ZeroQuaternion", R"({"_turn": [0, 0, 0, 0]})",
                "movers.json: /mover/_turn: expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], "
                "found a "
                "list of 4"},
        BadCase{"UnknownEnumName", R"({"_mode": "Swim"})",
                "movers.json: /mover/_mode: expected one of \"Walk\", \"Run\", \"Fly\" (or a number from 0 "
                "to 2), "
                "found \"Swim\""},
        BadCase{"EnumNumberOutOfRange", R"({"_mode": 3})",
                "movers.json: /mover/_mode: expected one of \"Walk\", \"Run\", \"Fly\" (or a number from 0 "
                "to 2), "
                "found 3"},
        BadCase{"NameForUnnamedEnum", R"({"_lane": "Left"})",
                "movers.json: /mover/_lane: expected a whole number, found \"Left\""},
        BadCase{"WrongElement", R"({"_steps": [{}, {"marks": [1, "x"]}]})",
                "movers.json: /mover/_steps/1/marks/1: expected a whole number, found \"x\""},
        BadCase{"RecordNotObject", R"({"_first": [1]})",
                "movers.json: /mover/_first: expected an object, found a list of 1"},
        BadCase{"UnknownKeyInRecord", R"({"_first": {"lenght": 2}})",
                "movers.json: /mover/_first/lenght: unknown field; fields here: length, marks"},
        BadCase{
            "UnknownKeyEscaped", R"({"a/b": 1})",
            "movers.json: /mover/a~1b: unknown field; fields here: _speed, _count, _loop, _label, _offset, "
            "_target, _color, _turn, _mode, _lane, _weights, _first, _steps"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
