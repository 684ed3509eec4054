/*
 * Takes a text through three stages: parsing the tagged string into styled characters, laying them
 * out in the rectangle, and drawing them. The first two are cached and run on demand from const
 * methods, so setters only mark a stage stale. A change to the string or its style drops both
 * caches, while wrapping and line spacing drop the layout only. Draw asks for the layout, which
 * asks for the parsed characters, then emits icons and font glyphs in order.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/ShapeDraw.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {
// The column of the alignment in TextLayout's hAlign codes; the left-hand values fall to the
// default.
int HAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return 1;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return 2;
        default:
            return 0;
    }
}
// The row of the alignment in vAlign codes; the top values fall to the default.
int VAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            return 1;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return 2;
        default:
            return 0;
    }
}
}  // namespace

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Invalidate();
}
void Text::SetFontSize(float s) {
    if (s == fontSize_) return;
    fontSize_ = s;
    Invalidate();
}
void Text::SetFontStyle(FontStyle s) {
    fontStyle_ = s;
    Invalidate();
}
void Text::SetEnableWordWrapping(bool v) {
    wordWrap_ = v;
    layoutValid_ = false;
}
void Text::SetRichText(bool v) {
    richText_ = v;
    Invalidate();
}
void Text::SetLineSpacing(float v) {
    lineSpacing_ = v;
    layoutValid_ = false;
}

const std::vector<RichChar>& Text::parsed() const {
    if (!parsedValid_) {
        RichTextStyle base;
        base.size = fontSize_;
        // FontStyle works as bit flags: BoldItalic is 3, so both tests hold.
        base.bold = (static_cast<int>(fontStyle_) & 1) != 0;
        base.italic = (static_cast<int>(fontStyle_) & 2) != 0;
        parsed_ = RichText::Parse(text_, base, richText_);
        parsedValid_ = true;
        // Laid-out glyphs point into parsed_, so after a new parse the old layout must not be
        // used.
        layoutValid_ = false;
    }
    return parsed_;
}

std::string Text::GetParsedText() const { return RichText::Plain(parsed()); }
int Text::characterCount() const { return static_cast<int>(parsed().size()); }

const TextLayout::Result& Text::layout() const {
    // Parsed first, since this call may clear layoutValid_, which is tested below.
    const auto& chars = parsed();
    const RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect{0, 0, 0, 0};
    // A resize of the rectangle reaches this class through no setter, so the size is compared on
    // each call.
    if (!layoutValid_ || layoutSize_ != box.size()) {
        TextLayout::Params p;
        p.box = box;
        p.wrap = wordWrap_;
        p.hAlign = HAlign(alignment_);
        p.vAlign = VAlign(alignment_);
        p.lineSpacing = lineSpacing_;
        layout_ = TextLayout::Layout(chars, p);
        layoutSize_ = box.size();
        layoutValid_ = true;
    }
    return layout_;
}

glm::vec2 Text::GetPreferredValues(float width) const {
    TextLayout::Params p;
    p.box = {0, 0, width, 0};
    // Without a positive width there is nothing to wrap against; wrapping at 0 would break lines
    // inside words.
    p.wrap = wordWrap_ && width > 0;
    p.lineSpacing = lineSpacing_;
    return TextLayout::Layout(parsed(), p).size;
}

float Text::preferredWidth() const {
    TextLayout::Params p;
    p.wrap = false;
    return TextLayout::Layout(parsed(), p).size.x;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    return GetPreferredValues(rt ? rt->rect().width : 0.0f).y;
}

void Text::Draw(UiDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt || maxVisible_ <= 0) return;
    const auto& l = layout();
    const Transform& t = *rt;
    const float scale = ctx.Scale(t);
    const Color own = color_ * stateTint_;
    for (const auto& g : l.glyphs) {
        // Glyphs come in index order, so the first one past the limit ends the drawing. A line
        // break has an index but no glyph: for "ab", a break and "cd", a limit of 4 shows a, b and
        // c.
        if (g.index >= maxVisible_) break;
        const RichChar& ch = *g.ch;
        // A tag replaces the text's colour but not its alpha: 0.5 from the tag, 0.8 of the text's
        // own and 0.5 from the context multiply to 0.2.
        Color c = ch.hasColor ? Color(glm::vec3(ch.color), ch.color.a * own.a)
                              : Color(glm::vec3(own), own.a * ch.color.a);
        c.a *= ctx.alpha;
        if (c.a <= 0.0f) continue;
        if (ch.isSprite()) {
            // Inline icons keep their own colours; only the text's alpha reaches them.
            const Sprite* s = SpriteLibrary::Current().Find(ch.sprite);
            const float side = ch.size * 0.9f;
            const glm::vec3 centre{g.rect.x + g.rect.width * 0.5f, g.baseline + ch.size * 0.3f,
                                   0.0f};
            const glm::vec2 o = ctx.Project(t.TransformPoint(centre));
            // The axes are differences of projected points, so the icon follows the transform's
            // rotation and scale.
            const glm::vec2 ax = ctx.Project(t.TransformPoint(centre + glm::vec3(side, 0, 0))) - o;
            const glm::vec2 ay = ctx.Project(t.TransformPoint(centre + glm::vec3(0, side, 0))) - o;
            Color sc = (s ? s->color : Colors::white);
            sc.a *= own.a * ctx.alpha * ch.color.a;
            DrawSpriteShape(ctx.list, s ? s->shape : ShapeKind::Rect, s ? s->param : 0.0f, 1.0f,
                            s ? s->rotation : 0.0f, {o, ax, ay}, ToColor32(sc), {});
            continue;
        }
        if (ch.codepoint <= 32) continue;
        GlyphQuad q;
        q.codepoint = ch.codepoint;
        // The size on screen in whole pixels: 20 at a scale of 1.5 asks for 30.
        q.pixelSize = static_cast<int>(std::lround(ch.size * scale));
        q.bold = ch.bold;
        q.italic = ch.italic;
        q.pen = ctx.Project(t.TransformPoint({g.rect.x, g.baseline, 0.0f}));
        q.color = ToColor32(c);
        ctx.list.AddGlyph(q);
    }
}

}  // namespace engine
