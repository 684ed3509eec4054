/*
 * Translates haptic kinds to and from text through one table, and reads a preset's fields from an
 * asset.
 */
#include "game/platform/HapticType.h"

#include <array>
#include <utility>

namespace game {
namespace {
// Both directions search this table, so a new kind needs a row here; without one it prints as "?".
constexpr std::array<std::pair<HapticType, const char*>, 7> kNames{{
    {HapticType::None, "None"},
    {HapticType::VeryLight, "VeryLight"},
    {HapticType::Light, "Light"},
    {HapticType::Medium, "Medium"},
    {HapticType::Strong, "Strong"},
    {HapticType::VeryStrong, "VeryStrong"},
    {HapticType::Extreme, "Extreme"},
}};
}  // namespace

// The match is exact and case-sensitive; `out` is left alone when no name fits.
bool FromString(std::string_view text, HapticType& out) {
    for (const auto& [type, typeName] : kNames)
        if (text == typeName) {
            out = type;
            return true;
        }
    return false;
}

const char* ToString(HapticType type) {
    for (const auto& [t, typeName] : kNames)
        if (t == type) return typeName;
    return "?";
}

void HapticData::Read(const engine::AssetReader& r) {
    r.Field("Type", Type);
    r.Field("Amplitude", Amplitude);
    r.Field("Sharpness", Sharpness);
}

}  // namespace game
