/*
 * Paints the parts of a health bar from one style set and places them for a given width. Parts
 * that are not wired are skipped, so a bar may lack a label or a separator. SetWidth also hands
 * the separator the width its ticks must span, which the separator reads when its own SetHp runs.
 */
#include "game/ui/EntityHealthViewStyle.h"

#include <algorithm>

#include "game/ui/EntityHealthViewSeparator.h"

namespace game {
namespace {

engine::Color ToColor(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The fill gets one flat colour halfway between the set's left and right ones. The cast cuts the
// fraction: 0 and 255 give 127.
uint8_t Midpoint(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<float>(a) +
                                (static_cast<float>(b) - static_cast<float>(a)) * 0.5f);
}

void SetDrawWidth(engine::SpriteRenderer& sr, float width) { sr.SetSize({width, sr.size().y}); }

}  // namespace

void EntityHealthViewStyle::ApplyStyle(int index) {
    if (index < 0 || index >= static_cast<int>(progressBarStyleSets.size())) return;
    const ProgressBarStyleSet& set = progressBarStyleSets[static_cast<size_t>(index)];
    const engine::Color32 fill{Midpoint(set.colorBarLeft.r, set.colorBarRight.r),
                               Midpoint(set.colorBarLeft.g, set.colorBarRight.g),
                               Midpoint(set.colorBarLeft.b, set.colorBarRight.b),
                               Midpoint(set.colorBarLeft.a, set.colorBarRight.a)};
    if (engine::SpriteRenderer* f = fillImage.get()) f->SetColor(ToColor(fill));
    for (auto& back : backImages)
        if (engine::SpriteRenderer* b = back.get()) b->SetColor(ToColor(set.colorBack));
    if (engine::Text* label = levelLabel.get()) label->SetColor(ToColor(set.levelLabelColor));
}

void EntityHealthViewStyle::SetWidth(float w) {
    engine::SpriteRenderer* root = widthRoot.get();
    if (!root) return;
    SetDrawWidth(*root, w);
    // Measured after the root has its new size. With w 2.3 and a fill 2.2 wide the border is 0.1,
    // so the fill root goes to -1.1, half a border inside the left edge at -1.15, and the
    // separator's target becomes 2.2.
    const float border = root->size().x - (fillImage ? fillImage->size().x : 0.0f);
    if (engine::SpriteRenderer* fr = fillRoot.get()) {
        glm::vec3 p = fr->transform().localPosition();
        p.x = -w * 0.5f + border * 0.5f;
        fr->transform().SetLocalPosition(p);
    }
    if (engine::Transform* label = levelLabelParent.get()) {
        glm::vec3 p = label->localPosition();
        p.x = -w * 0.5f;
        label->SetLocalPosition(p);
    }
    if (w != 0.0f)
        if (EntityHealthViewSeparator* s = entityHealthViewSeparator.get())
            s->targetWidth = w - border;
}

float EntityHealthViewStyle::CalculateHorizontalDistance(const std::vector<Bounds>& colliders) {
    if (colliders.empty()) return 0.0f;
    // Starting from the first collider, not from 0, keeps the origin out of the span when the
    // colliders all lie to one side. Gaps count: edges -1 to 1 and 2.5 to 3.5 give 4.5.
    float right = colliders.front().center.x + colliders.front().extents.x;
    float left = colliders.front().center.x - colliders.front().extents.x;
    for (const Bounds& b : colliders) {
        right = std::max(right, b.center.x + b.extents.x);
        left = std::min(left, b.center.x - b.extents.x);
    }
    return right - left;
}

}  // namespace game
