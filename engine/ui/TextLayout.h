#pragma once
// Places styled characters in a rectangle: word wrapping, explicit line breaks, horizontal and
// vertical alignment. Works without a renderer: the metrics come from the font library, which falls
// back to an approximate metric when the font cannot be opened.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextLayout {
public:
    struct Glyph {
        int index = 0;  // position in the parsed characters
        Rect rect;      // local space of the text's rectangle (y up)
        float baseline = 0;
        const RichChar* ch = nullptr;
    };
    struct Result {
        std::vector<Glyph> glyphs;
        glm::vec2 size{0.0f};  // the extent of the laid-out text
        int lineCount = 0;
    };
    struct Params {
        Rect box;  // where the text goes, local space
        bool wrap = true;
        int hAlign = 0;            // 0 left, 1 centre, 2 right
        int vAlign = 0;            // 0 top, 1 middle, 2 bottom
        float lineSpacing = 0.0f;  // extra space between lines, in hundredths of the font size
    };

    static Result Layout(const std::vector<RichChar>& chars, const Params& params);
    // Sprite icons are as tall as the font size and as wide as tall.
    static float Advance(const RichChar& ch);
};

}  // namespace engine
