/*
 * Defines the difficulty levels with explicit 32-bit values and declares their conversions to and
 * from text.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

enum class Difficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

constexpr const char* SaveTypeName(Difficulty) { return "Difficulty"; }
const char* ToString(Difficulty difficulty);
bool FromString(std::string_view text, Difficulty& out);

}  // namespace game
