/*
 * Converts colours between floats, bytes and text. Parsing takes either a hex form marked by '#'
 * or a name from a fixed table, and returns nullopt for text that fits neither. Formatting goes
 * through Color32, so text output shares the byte conversion's clamping and rounding.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {
uint8_t ToByte(float v) {
    // Clamping comes first so that values outside 0..1 cannot wrap in the byte; 0.5 becomes 127.5
    // and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};
// The colour names the rich-text tags and settings accept.
constexpr std::array<Named, 16> kNames{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"clear", {0, 0, 0, 0}},
    {"cyan", {0, 1, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"green", {0, 1, 0, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"lime", {0, 1, 0, 1}},
}};
}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// Dividing by 255 makes this the inverse of ToByte: a byte converted to float and back keeps its
// value.
Color FromColor32(const Color32& c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') {
        const std::string_view hex = text.substr(1);
        std::array<int, 8> d{};
        // Rejecting other lengths here also keeps the loop below within the 8 slots of `d`.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        for (size_t i = 0; i < hex.size(); ++i) {
            d[i] = HexDigit(hex[i]);
            if (d[i] < 0) return std::nullopt;
        }
        // Alpha starts at 1 and stays so for the 3 and 6 digit forms, which do not write it.
        Color c{0, 0, 0, 1};
        if (hex.size() <= 4) {
            // Times 17 doubles the digit: 8 becomes 136, the same as "88", and F reaches the full
            // 255.
            for (size_t i = 0; i < hex.size(); ++i)
                c[static_cast<int>(i)] = static_cast<float>(d[i] * 17) / 255.0f;
        } else {
            // Two digits per channel: "A5" gives 10 * 16 + 5 = 165.
            for (size_t i = 0; i < hex.size() / 2; ++i)
                c[static_cast<int>(i)] = static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
        }
        return c;
    }
    std::string lower(text);
    // Names match in any letter case but without trimming. Taking unsigned char matters, as
    // std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    for (const auto& n : kNames)
        if (n.name == lower) return n.color;
    return std::nullopt;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& c) {
    const Color32 b = ToColor32(c);
    // Two padded digits per channel keep the length fixed: (1, 0.647, 0) gives FFA500.
    return fmt::format("{:02X}{:02X}{:02X}", b.r, b.g, b.b);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& c) {
    const Color32 b = ToColor32(c);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", b.r, b.g, b.b, b.a);
}

}  // namespace engine
