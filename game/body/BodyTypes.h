// The body's stages, shapes and piece states.
#pragma once

#include <cstdint>

#include "engine/scene/FieldVisitor.h"

// The values run from 0 without gaps because they match positions in the name tables below: Body =
// 3 is names[3].
enum class BodyPart : int32_t { Head = 0, RightHand = 1, LeftHand = 2, Body = 3, RightLeg = 4, LeftLeg = 5 };
enum class BodyState : int32_t { OnlyHead = 0, OneHand = 1, TwoHands = 2, OneLeg = 3, TwoLegs = 4 };
// InProgress means a copy is still flying in; Ready means the slot's own mesh has taken its place.
enum class PieceState : int32_t { None = 0, InProgress = 1, Ready = 2 };

// A new body part needs its name at the matching position and a higher count.
template <>
struct engine::EnumNames<BodyPart> {
  static constexpr const char* const names[] = {"Head", "RightHand", "LeftHand",
                                                "Body", "RightLeg",  "LeftLeg"};
  static constexpr int count = 6;
};
template <>
struct engine::EnumNames<BodyState> {
  static constexpr const char* const names[] = {"OnlyHead", "OneHand", "TwoHands", "OneLeg", "TwoLegs"};
  static constexpr int count = 5;
};
template <>
struct engine::EnumNames<PieceState> {
  static constexpr const char* const names[] = {"None", "InProgress", "Ready"};
  static constexpr int count = 3;
};
