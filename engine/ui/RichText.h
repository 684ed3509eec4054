#pragma once
// The rich-text tags of our texts, parsed into styled characters. Supported: <color=#RGB[A]>,
// <color=#RRGGBB[AA]>, <color=name> / <color="name">, </color>; <size=N>, <size=N%>, </size>;
// <b>, </b>; <i>, </i>; <alpha=#AA> or <alpha=0.5>, </alpha>; <sprite name="x"> (also name=x,
// an icon of the sprite table), </sprite>. Anything else that looks like a tag stays as text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct RichChar {
    char32_t codepoint = 0;   // 0 for an inline sprite
    std::string sprite;       // the sprite's name for an inline sprite
    Color color{1, 1, 1, 1};  // a <color> tag's colour, or the base; alpha from <alpha> or the tag
    bool hasColor = false;    // a <color> tag set it (the text's own colour does not apply then)
    float size = 36.0f;
    bool bold = false;
    bool italic = false;
    bool isSprite() const { return !sprite.empty(); }
};

struct RichTextStyle {
    Color color{1, 1, 1, 1};
    float size = 36.0f;
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // UTF-8 in; `rich` false takes every character literally.
    static std::vector<RichChar> Parse(std::string_view text, const RichTextStyle& base,
                                       bool rich = true);
    // The characters as UTF-8, sprites written as U+FFFC.
    static std::string Plain(const std::vector<RichChar>& chars);
};

// UTF-8 helpers (invalid bytes read as U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
