#pragma once
// Haptic presets: a kind of buzz and how it feels.
#include <string_view>

#include "engine/resources/AssetReader.h"

namespace game {

enum class HapticType {
    None = 0,
    VeryLight = 1,
    Light = 2,
    Medium = 3,
    Strong = 4,
    VeryStrong = 5,
    Extreme = 6
};

bool FromString(std::string_view text, HapticType& out);
const char* ToString(HapticType type);

struct HapticData {
    HapticType Type = HapticType::None;
    float Amplitude = 0.0f;
    float Sharpness = 0.0f;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
