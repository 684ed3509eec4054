/*
 * Builds rich-text tags around a piece of text by plain string assembly. Wrappers whose tag values
 * are already strings go through Tag, and those that write numbers use fmt; colours pass through
 * ColorHex in both cases. Nothing is stored between calls, and the text is inserted as it is, so
 * tags already inside it stay in the result and wrappers can be nested.
 */
#include "game/core/tools/TextExtensions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

// Joins the three parts in one buffer reserved at their total length. The views are only read
// during the call, so callers may pass temporary strings built in the argument list.
std::string Tag(std::string_view open, std::string_view text, std::string_view close) {
    std::string s;
    s.reserve(open.size() + text.size() + close.size());
    s.append(open).append(text).append(close);
    return s;
}

// Gives the word written into the align tag. The strings are literals, so the returned pointer
// stays valid for the whole run.
const char* AlignmentName(HorizontalAlignmentOptions a) {
    switch (a) {
        case HorizontalAlignmentOptions::Left:
            return "Left";
        case HorizontalAlignmentOptions::Center:
            return "Center";
        case HorizontalAlignmentOptions::Right:
            return "Right";
        case HorizontalAlignmentOptions::Justified:
            return "Justified";
        case HorizontalAlignmentOptions::Flush:
            return "Flush";
        case HorizontalAlignmentOptions::Geometry:
            return "Geometry";
    }
    // Reached only by a value outside the listed ones, such as a cast integer; it keeps the result
    // from being undefined.
    return "Left";
}

}  // namespace

std::string TextExtensions::ColorHex(const engine::Color& c) {
    auto channel = [](float v) {
        // The clamp comes before the scaling so a channel never needs more than two hex digits:
        // 2.0 would otherwise give 510, which prints as 1FE. With the default rounding mode 0.5
        // becomes 127.5, then 128, printed as 80.
        return static_cast<int>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // The width of 2 with zero fill keeps small channels in place: red 1, green 0.5, blue 0 and
    // alpha 1 give FF8000FF.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b),
                       channel(c.a));
}

// fmt writes numbers without the locale: "0.5", never "0,5".
std::string TextExtensions::WrapInColor(std::string_view text, const engine::Color& color) {
    // Alpha is part of the hex value, so a half-transparent colour also carries its transparency
    // into the tag.
    return Tag("<color=#" + ColorHex(color) + ">", text, "</color>");
}
std::string TextExtensions::WrapInSizePercent(std::string_view text, int percent) {
    // The percent sign stands outside the braces, so fmt copies it literally: 150 gives
    // "<size=150%>".
    return fmt::format("<size={0}%>{1}</size>", percent, text);
}
std::string TextExtensions::WrapInMonoSpace(std::string_view text, float amount) {
    // The amount is in em units, so 0.5 gives "<mspace=0.5em>".
    return fmt::format("<mspace={0}em>{1}</mspace>", amount, text);
}
std::string TextExtensions::WrapInBold(std::string_view text) { return Tag("<b>", text, "</b>"); }
std::string TextExtensions::WrapInItalic(std::string_view text) { return Tag("<i>", text, "</i>"); }
std::string TextExtensions::WrapInUnderline(std::string_view text) {
    return Tag("<u>", text, "</u>");
}
std::string TextExtensions::WrapInStrike(std::string_view text) { return Tag("<s>", text, "</s>"); }
std::string TextExtensions::WrapInSuperscript(std::string_view text) {
    return Tag("<sup>", text, "</sup>");
}
std::string TextExtensions::WrapInSubscript(std::string_view text) {
    return Tag("<sub>", text, "</sub>");
}
std::string TextExtensions::WrapInFont(std::string_view text, std::string_view fontName) {
    // The name is copied into a std::string first because a string literal cannot be joined to a
    // string_view with +.
    return Tag("<font=" + std::string(fontName) + ">", text, "</font>");
}
std::string TextExtensions::WrapInAlpha(std::string_view text, float alpha) {
    // Alpha is written as a decimal number and not clamped, unlike the alpha channel in ColorHex.
    return fmt::format("<alpha={0}>{1}</alpha>", alpha, text);
}
std::string TextExtensions::WrapInMaterial(std::string_view text, std::string_view materialName) {
    return Tag("<material=" + std::string(materialName) + ">", text, "</material>");
}
std::string TextExtensions::WrapInAlign(std::string_view text,
                                        HorizontalAlignmentOptions alignment) {
    // The enum is turned into its word first, so Center gives "<align=Center>".
    return fmt::format("<align={0}>{1}</align>", AlignmentName(alignment), text);
}
std::string TextExtensions::WrapInIndent(std::string_view text, float indent) {
    return fmt::format("<indent={0}>{1}</indent>", indent, text);
}
std::string TextExtensions::WrapInLineHeight(std::string_view text, float height) {
    return fmt::format("<line-height={0}>{1}</line-height>", height, text);
}
std::string TextExtensions::WrapInLink(std::string_view text, std::string_view linkId) {
    return Tag("<link=" + std::string(linkId) + ">", text, "</link>");
}
std::string TextExtensions::WrapInSprite(std::string_view text, std::string_view spriteName) {
    return Tag("<sprite name=" + std::string(spriteName) + ">", text, "</sprite>");
}
std::string TextExtensions::WrapInMaterialReference(std::string_view text,
                                                    std::string_view materialReference) {
    return Tag("<material-ref=" + std::string(materialReference) + ">", text, "</material-ref>");
}
std::string TextExtensions::WrapInCharSpacing(std::string_view text, float spacing) {
    return fmt::format("<cspace={0}>{1}</cspace>", spacing, text);
}
std::string TextExtensions::WrapInWordSpacing(std::string_view text, float spacing) {
    return fmt::format("<wspace={0}>{1}</wspace>", spacing, text);
}
std::string TextExtensions::WrapInKerning(std::string_view text, float kerning) {
    return fmt::format("<kerning={0}>{1}</kerning>", kerning, text);
}
std::string TextExtensions::WrapInFaceColor(std::string_view text, const engine::Color& color) {
    return Tag("<face=#" + ColorHex(color) + ">", text, "</face>");
}
std::string TextExtensions::WrapInOutline(std::string_view text, const engine::Color& color,
                                          float thickness, const engine::Color& effectColor) {
    // The order inside the tag is thickness, colour, effect colour: 0.2 with opaque black and
    // opaque white gives "<outline=0.2 #000000FF #FFFFFFFF>".
    return fmt::format("<outline={0} #{1} #{2}>{3}</outline>", thickness, ColorHex(color),
                       ColorHex(effectColor), text);
}
std::string TextExtensions::WrapInShadow(std::string_view text, const engine::Color& color,
                                         const glm::vec2& offset) {
    // A comma parts the two offsets, which works because the numbers themselves never contain one:
    // (0.5, -0.5) in opaque black gives "<shadow=0.5,-0.5 #000000FF>".
    return fmt::format("<shadow={0},{1} #{2}>{3}</shadow>", offset.x, offset.y, ColorHex(color),
                       text);
}

}  // namespace game
