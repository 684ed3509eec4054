#pragma once
// Colours as the game writes them: four floats r, g, b, a in 0..1 (a glm::vec4, so tweens can lerp
// them and settings assets read them as [r, g, b, a] or {"r":..}). Color32 is the byte form the
// renderer hands to SDL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& c);
Color FromColor32(const Color32& c);

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
}  // namespace Colors

class ColorUtility {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange", ...).
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    // "RRGGBB" / "RRGGBBAA", upper case, channels clamped and rounded.
    static std::string ToHtmlStringRGB(const Color& c);
    static std::string ToHtmlStringRGBA(const Color& c);
};

}  // namespace engine
