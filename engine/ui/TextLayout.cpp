/*
 * Breaks characters into lines, measures the lines and then places the glyphs. The first pass
 * fixes each line's range, the second its width and heights, and the third needs the summed height
 * to find the top line for the vertical alignment. Glyphs keep pointers into the caller's vector,
 * so it must outlive the result and stay unchanged.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/FontLibrary.h"

namespace engine {

float TextLayout::Advance(const RichChar& ch) {
    if (ch.isSprite()) return ch.size * 1.1f;
    if (ch.codepoint == '\n') return 0.0f;
    return FontLibrary::Current().Advance(ch.codepoint, ch.size, ch.bold);
}

TextLayout::Result TextLayout::Layout(const std::vector<RichChar>& chars, const Params& p) {
    Result r;
    struct Line {
        size_t begin, end;  // [begin, end) of chars
        float width = 0;
        float ascent = 0, descent = 0, skip = 0;
    };
    std::vector<float> adv(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) adv[i] = Advance(chars[i]);

    auto isSpace = [&](size_t i) {
        return !chars[i].isSprite() && (chars[i].codepoint == ' ' || chars[i].codepoint == '\t');
    };
    std::vector<Line> lines;
    size_t begin = 0;
    float x = 0;
    size_t lastBreak = std::string::npos;  // index after the last space of the line
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!chars[i].isSprite() && chars[i].codepoint == '\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            x = 0;
            lastBreak = std::string::npos;
            continue;
        }
        // A space never starts a wrap, so spaces may hang over the edge, and i > begin leaves at
        // least one character on a line however narrow the box. With a width of 5 and advances of
        // 1, the e of "abc def" would reach 6, so the line breaks before the d.
        if (p.wrap && !isSpace(i) && x + adv[i] > p.box.width + 0.01f && i > begin) {
            // Break after the last space of the line, or inside a word too long for a line.
            const size_t at = lastBreak != std::string::npos && lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, at});
            begin = at;
            x = 0;
            // Characters moved down from the old line already take up room on the new one.
            for (size_t k = begin; k < i; ++k) x += adv[k];
            lastBreak = std::string::npos;
        }
        x += adv[i];
        if (isSpace(i)) lastBreak = i + 1;
    }
    lines.push_back({begin, chars.size()});

    // Line metrics; an empty line takes the size of the character before it (or the first).
    float total = 0;
    for (auto& l : lines) {
        float w = 0, trailing = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            w += adv[i];
            // Any other character resets the sum, so only spaces at the line's end are left out of
            // its width.
            trailing = isSpace(i) ? trailing + adv[i] : 0;
            const auto m = FontLibrary::Current().Line(chars[i].size, chars[i].bold);
            l.ascent = std::max(l.ascent, m.ascent);
            l.descent = std::max(l.descent, m.descent);
            l.skip = std::max(l.skip, m.lineSkip);
        }
        l.width = w - trailing;
        if (l.skip == 0) {
            const size_t ref = l.begin > 0 ? l.begin - 1 : 0;
            const float size = chars.empty() ? 36.0f : chars[std::min(ref, chars.size() - 1)].size;
            const auto m = FontLibrary::Current().Line(size, false);
            l.ascent = m.ascent;
            l.descent = m.descent;
            l.skip = m.lineSkip;
        }
        total += l.skip;
        r.size.x = std::max(r.size.x, l.width);
    }
    if (lines.size() > 1)
        total += static_cast<float>(lines.size() - 1) * p.lineSpacing * 0.01f * lines.front().skip;
    r.size.y = total;
    r.lineCount = static_cast<int>(lines.size());

    // With y up, a box from 0 to 100 and a total of 40, the top is 100, 70 or 40 for top, middle
    // or bottom.
    float top = p.box.yMax();
    if (p.vAlign == 1) top = p.box.center().y + total * 0.5f;
    else if (p.vAlign == 2) top = p.box.y + total;
    float lineTop = top;
    for (const auto& l : lines) {
        // Spare height is split evenly above and below: a skip of 40 with ascent 28 and descent 8
        // leaves 4, so the baseline lies 30 under the line's top.
        const float baseline = lineTop - l.ascent - (l.skip - l.ascent - l.descent) * 0.5f;
        float pen = p.box.x;
        if (p.hAlign == 1) pen = p.box.center().x - l.width * 0.5f;
        else if (p.hAlign == 2) pen = p.box.xMax() - l.width;
        for (size_t i = l.begin; i < l.end; ++i) {
            Glyph g;
            g.index = static_cast<int>(i);
            g.ch = &chars[i];
            g.baseline = baseline;
            g.rect = {pen, baseline - l.descent, adv[i], l.ascent + l.descent};
            r.glyphs.push_back(g);
            pen += adv[i];
        }
        lineTop -= l.skip + p.lineSpacing * 0.01f * lines.front().skip;
    }
    return r;
}

}  // namespace engine
