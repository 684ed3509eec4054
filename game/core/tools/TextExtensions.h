/*
 * Declares stateless helpers that return a new string with the text between an opening and a
 * closing tag. The input views are copied into the result, so they need to live only for the call.
 * Since each result is again plain text, calls nest, and the outermost call gives the outermost
 * tag.
 */
#pragma once
// Rich-text tags of the text engine. Numbers are written with the invariant "." separator, so
// a tag reads the same whatever the player's locale.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace game {

// Each value has its word in AlignmentName in the source file; a value added here needs a case
// there, or it is written as Left.
enum class HorizontalAlignmentOptions { Left, Center, Right, Justified, Flush, Geometry };

// Nesting example: WrapInBold(WrapInItalic("Hi")) gives "<b><i>Hi</i></b>".
class TextExtensions {
public:
    // RRGGBBAA, upper case, each channel clamped to [0, 1], scaled to 0-255 and rounded.
    static std::string ColorHex(const engine::Color& color);

    static std::string WrapInColor(std::string_view text, const engine::Color& color);
    // A whole number of percent, so 150 means one and a half times, not 1.5.
    static std::string WrapInSizePercent(std::string_view text, int percent);
    static std::string WrapInMonoSpace(std::string_view text, float amount);
    static std::string WrapInBold(std::string_view text);
    static std::string WrapInItalic(std::string_view text);
    static std::string WrapInUnderline(std::string_view text);
    static std::string WrapInStrike(std::string_view text);
    static std::string WrapInSuperscript(std::string_view text);
    static std::string WrapInSubscript(std::string_view text);
    // The name goes into the tag without quotes or checks, as do the material, link and sprite
    // names below.
    static std::string WrapInFont(std::string_view text, std::string_view fontName);
    static std::string WrapInAlpha(std::string_view text, float alpha);
    static std::string WrapInMaterial(std::string_view text, std::string_view materialName);
    static std::string WrapInAlign(std::string_view text, HorizontalAlignmentOptions alignment);
    // The number is written without a unit, as for line height, character and word spacing and
    // kerning.
    static std::string WrapInIndent(std::string_view text, float indent);
    static std::string WrapInLineHeight(std::string_view text, float height);
    static std::string WrapInLink(std::string_view text, std::string_view linkId);
    static std::string WrapInSprite(std::string_view text, std::string_view spriteName);
    static std::string WrapInMaterialReference(std::string_view text,
                                               std::string_view materialReference);
    static std::string WrapInCharSpacing(std::string_view text, float spacing);
    static std::string WrapInWordSpacing(std::string_view text, float spacing);
    static std::string WrapInKerning(std::string_view text, float kerning);
    static std::string WrapInFaceColor(std::string_view text, const engine::Color& color);
    // The parameters follow the order colour, thickness, effect colour, while the tag puts the
    // thickness first.
    static std::string WrapInOutline(std::string_view text, const engine::Color& color,
                                     float thickness, const engine::Color& effectColor);
    static std::string WrapInShadow(std::string_view text, const engine::Color& color,
                                    const glm::vec2& offset);
};

}  // namespace game
