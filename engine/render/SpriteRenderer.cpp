/*
 * Turns a named sprite, the renderer's own colour and its material parameters into shapes on the
 * screen. Draw looks the sprite up once and hands it to the size and colour helpers, skips what is
 * transparent or off the screen, then adds the outline and the body to the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeDraw.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
const int kTintFade = Shader::PropertyToID("_StrongTintFade");
const int kTintColor = Shader::PropertyToID("_StrongTintTint");
const int kSaturation = Shader::PropertyToID("_Saturation");
const int kMainTexST = Shader::PropertyToID("_MainTex_ST");
const int kOutlineFade = Shader::PropertyToID("_OuterOutlineFade");
const int kOutlineColor = Shader::PropertyToID("_OuterOutlineColor");
}  // namespace

const Sprite* SpriteRenderer::Found() const {
    const uint64_t generation = SpriteLibrary::generation();
    // The pointer leads into the library's map, so it is trusted only while the generation stands
    // still. A null result is kept too, which saves a lookup per frame.
    if (foundIn_ != generation) {
        found_ = sprite_.empty() ? nullptr : SpriteLibrary::Current().Find(sprite_);
        foundIn_ = generation;
    }
    return found_;
}

glm::vec2 SpriteRenderer::size() const {
    // A negative x means no size was set here, so the sprite's own applies.
    if (size_.x >= 0) return size_;
    return SizeOf(Found());
}

glm::vec2 SpriteRenderer::SizeOf(const Sprite* s) const {
    if (size_.x >= 0) return size_;
    // 100 pixels at 100 per unit make 1 world unit.
    return s ? s->size / s->pixelsPerUnit : glm::vec2(1.0f);
}

Color SpriteRenderer::DrawColor() const { return ColorOf(Found()); }

Color SpriteRenderer::ColorOf(const Sprite* s) const {
    Color c = (s ? s->color : Colors::white) * color_;
    const float sat = std::clamp(EffectiveFloat(kSaturation, 1.0f), 0.0f, 1.0f);
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    c = Color(glm::mix(glm::vec3(grey), glm::vec3(c), sat), c.a);
    const float fade = std::clamp(EffectiveFloat(kTintFade, 0.0f), 0.0f, 1.0f);
    if (fade > 0) {
        const glm::vec4 tint = EffectiveVector(kTintColor, glm::vec4(1.0f));
        // The tint's alpha scales the fade: 0.5 with alpha 0.5 mixes in a quarter. The colour's
        // own alpha stays.
        c = Color(glm::mix(glm::vec3(c), glm::vec3(tint), fade * tint.a), c.a);
    }
    return c;
}

void SpriteRenderer::Draw(WorldDrawContext& ctx) const {
    const Sprite* s = Found();
    const float outline = std::clamp(EffectiveFloat(kOutlineFade, 0.0f), 0.0f, 1.0f);
    const Color32 color = ToColor32(ColorOf(s));
    // A transparent body may still have a visible outline.
    if (color.a == 0 && outline <= 0) return;
    const glm::vec2 sz = SizeOf(s);
    const Transform& t = transform();
    // The unit square's axes in the world, then on the screen: any turn or scale carries over.
    const glm::vec2 fx{flipX_ ? -sz.x : sz.x, flipY_ ? -sz.y : sz.y};
    const glm::mat4 m = t.localToWorldMatrix();
    const glm::vec2 o = ctx.Project(t.position());
    const glm::vec2 ax = ctx.view.ToScreenVector(glm::vec3(m[0]) * fx.x);
    const glm::vec2 ay = ctx.view.ToScreenVector(glm::vec3(m[1]) * fx.y);
    // Nothing of it on the screen: the circle round the box (half its diagonal, which a turn
    // inside the box keeps to, grown by the outline's 1.14) misses the screen.
    const float reach = 0.81f * std::sqrt(glm::dot(ax, ax) + glm::dot(ay, ay));
    // 0.81 is half of 1.14 times the square root of 2, rounded up, which also covers skewed axes.
    // Axes of 100 pixels reach about 115.
    if (o.x + reach < 0 || o.y + reach < 0 || o.x - reach > ctx.view.pixels.x ||
        o.y - reach > ctx.view.pixels.y)
        return;
    ShapePlacement at{o, ax, ay};
    const ShapeKind kind = s ? s->shape : ShapeKind::Rect;
    const float rot = s ? s->rotation : 0.0f;
    // Measured after scaling, so rounded corners stay round; a flat box counts as square.
    const float aspect = std::abs(glm::length(ay)) > 0 ? glm::length(ax) / glm::length(ay) : 1.0f;
    if (outline > 0) {
        Color oc = EffectiveVector(kOutlineColor, glm::vec4(1.0f));
        oc.a *= outline * color_.a;
        ShapePlacement grown{o, ax * 1.14f, ay * 1.14f};
        // Drawn first, so the body covers its middle: a box 100 pixels wide shows 7 on each side.
        DrawSpriteShape(ctx.list, kind, s ? s->param : 0.0f, aspect, rot, grown, ToColor32(oc), {});
    }
    const glm::vec4 st = EffectiveVector(kMainTexST, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    DrawSpriteShape(ctx.list, kind, s ? s->param : 0.0f, aspect, rot, at, color, {}, {st.z, st.w});
}

}  // namespace engine
