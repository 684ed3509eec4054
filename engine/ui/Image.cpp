/*
 * Draws a sprite's shape into the frame's draw list, stretched over the image's projected
 * rectangle. Draw settles the colour, then the placement axes, then the clip regions, and hands
 * them to DrawSpriteShape. Fill cuts are worked out in the image's own unit square, -0.5 to 0.5 on
 * both axes, so they follow the rectangle's size and rotation. Mask holes are cut last, out of
 * what the fill left.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/ShapeDraw.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

glm::vec2 Dir(float degrees) {
    const float a = glm::radians(degrees);
    return {std::cos(a), std::sin(a)};
}

// The pie from `startDeg` sweeping `sweepDeg` (clockwise or not) around `centre`, as convex wedges
// of at most 90 degrees each (their union is the pie).
std::vector<ClipRegion> Pie(glm::vec2 centre, float startDeg, float sweepDeg, bool clockwise) {
    // Angles grow counter-clockwise, so a clockwise sweep becomes the same span counted from its
    // low end. Start 90 with a clockwise sweep of 135 gives a0 = -45 and the wedges -45 to 45 and
    // 45 to 90.
    float a0 = clockwise ? startDeg - sweepDeg : startDeg;
    const float a1 = clockwise ? startDeg : startDeg + sweepDeg;
    std::vector<ClipRegion> out;
    // The tolerance keeps rounding from adding a sliver wedge at the end.
    while (a1 - a0 > 1e-4f) {
        const float b = std::min(a1, a0 + 90.0f);
        const glm::vec2 d0 = Dir(a0), d1 = Dir(b);
        // Left of d0 and right of d1, both through the centre.
        const glm::vec2 n0{-d0.y, d0.x}, n1{d1.y, -d1.x};
        out.push_back(ClipRegion{{{n0, -glm::dot(n0, centre)}, {n1, -glm::dot(n1, centre)}}});
        a0 = b;
    }
    return out;
}

}  // namespace

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    const Sprite* s = sprite_.empty() ? nullptr : SpriteLibrary::Current().Find(sprite_);
    if (auto* rt = rectTransform(); rt && s) {
        // With both anchors on one point, the size delta is the whole size rather than an addition
        // to a stretched span.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(s->size);
    }
}

float Image::preferredWidth() const {
    const Sprite* s = sprite_.empty() ? nullptr : SpriteLibrary::Current().Find(sprite_);
    return s ? s->size.x : -1.0f;
}

float Image::preferredHeight() const {
    const Sprite* s = sprite_.empty() ? nullptr : SpriteLibrary::Current().Find(sprite_);
    return s ? s->size.y : -1.0f;
}

void Image::Draw(UiDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    if (maskMode_ == MaskMode::WriteMask && !showMaskGraphic_) return;
    const Sprite* s = sprite_.empty() ? nullptr : SpriteLibrary::Current().Find(sprite_);
    Color c = (s ? s->color : Colors::white) * color_ * stateTint_;
    c.a *= ctx.alpha;
    if (c.a <= 0.0f) return;
    if (type_ == Type::Filled && fillAmount_ <= 0.0f) return;

    std::array<glm::vec3, 4> w;
    rt->GetWorldCorners(w);
    const glm::vec2 bl = ctx.Project(w[0]), tl = ctx.Project(w[1]), br = ctx.Project(w[3]);
    glm::vec2 ax = br - bl, ay = tl - bl;
    glm::vec2 centre = bl + (ax + ay) * 0.5f;
    if (preserveAspect_ && s && s->size.x > 0 && s->size.y > 0) {
        const float lx = glm::length(ax), ly = glm::length(ay);
        const float want = s->size.x / s->size.y;
        // Shrinks the side with room to spare, about the centre already taken. For a 100x50 sprite
        // (want = 2), a 300x100 rectangle becomes 200 wide, and a 100x100 one becomes 50 high.
        if (ly > 0 && lx / ly > want) ax *= (ly * want) / lx;
        else if (lx > 0) ay *= (lx / want) / ly;
    }
    const ShapePlacement at{centre, ax, ay};

    std::vector<ClipRegion> clips;
    // A bar's one straight cut (health bars fill so, many on screen): one region kept between
    // draws, so drawing them allocates nothing.
    thread_local std::vector<ClipRegion> cut(1);
    // Overwrites the one shared region, so the result holds only until the next call.
    const auto straight = [&](ClipRegion::Plane plane) -> const std::vector<ClipRegion>& {
        cut[0].planes.assign(1, plane);
        return cut;
    };
    const std::vector<ClipRegion>* use = &clips;
    if (type_ == Type::Filled && fillAmount_ < 1.0f) {
        const float f = fillAmount_;
        switch (fillMethod_) {
            case FillMethod::Horizontal:
                // A plane keeps the points on the side its normal faces. At f = 0.25, filling from
                // the right keeps x >= 0.25 and from the left x <= -0.25.
                if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right))
                    use = &straight({{1, 0}, -(0.5f - f)});
                else use = &straight({{-1, 0}, -0.5f + f});
                break;
            case FillMethod::Vertical:
                if (fillOrigin_ == static_cast<int>(OriginVertical::Top))
                    use = &straight({{0, 1}, -(0.5f - f)});
                else use = &straight({{0, -1}, -0.5f + f});
                break;
            case FillMethod::Radial90: {
                static const glm::vec2 corners[4] = {
                    {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
                static const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
                const int o = std::clamp(fillOrigin_, 0, 3);
                // Turning 45 degrees from the corner's inward diagonal gives the side where the
                // fill starts. Bottom left, clockwise, at f = 0.5 starts at 90 and covers 45 to 90
                // degrees.
                const float start = fillClockwise_ ? inward[o] + 45.0f : inward[o] - 45.0f;
                clips = Pie(corners[o], start, 90.0f * f, fillClockwise_);
                break;
            }
            case FillMethod::Radial180: {
                static const glm::vec2 edges[4] = {{0, -0.5f}, {-0.5f, 0}, {0, 0.5f}, {0.5f, 0}};
                static const float angle[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
                const int o = std::clamp(fillOrigin_, 0, 3);
                // The table points out of the edge, so a quarter turn runs along it. Bottom,
                // clockwise, starts at -180 (left) and sweeps over the top to the right.
                const float start = fillClockwise_ ? angle[o] - 90.0f : angle[o] + 90.0f;
                clips = Pie(edges[o], start, 180.0f * f, fillClockwise_);
                break;
            }
            case FillMethod::Radial360: {
                static const float angle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
                const int o = std::clamp(fillOrigin_, 0, 3);
                clips = Pie({0, 0}, angle[o], 360.0f * f, fillClockwise_);
                break;
            }
        }
    }
    if (maskMode_ == MaskMode::OutsideMask &&
        std::any_of(ctx.holes.begin(), ctx.holes.end(),
                    [](const MaskHole& h) { return h.HasArea(); })) {
        // The fill's regions go in as the input, so both cuts apply. They may sit in the shared
        // cut, which is why use must then be pointed at clips.
        clips = OutsideHoles(ctx.holes, at, *use);
        use = &clips;
    }
    const float lx = glm::length(ax), ly = glm::length(ay);
    DrawSpriteShape(ctx.list, s ? s->shape : ShapeKind::Rect, s ? s->param : 0.0f,
                    ly > 0 ? lx / ly : 1.0f, s ? s->rotation : 0.0f, at, ToColor32(c), *use,
                    textureOffset_);
}

}  // namespace engine
