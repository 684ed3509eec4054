/*
 * Turns a maximum health into a strip of ticks: SetHp picks the tick count and draw width, then
 * the strip is scaled to span targetWidth and its texture tiling is matched to that scale.
 * EntityHealthViewStyle::SetWidth writes targetWidth, so it has to run before SetHp for the new
 * width to count.
 */
#include "game/ui/EntityHealthViewSeparator.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace game {
namespace {
const int kMainTexSt = engine::Shader::PropertyToID("_MainTex_ST");
}  // namespace

void EntityHealthViewSeparator::Awake() { UpdateTiling(tilingX); }

void EntityHealthViewSeparator::SetHp(int hpAmount) {
    // The division drops the remainder: 250 hp at 100 per tick gives 2 ticks, 0.64 wide at 0.32
    // each. A step of zero or less gives one tick instead of a division by zero.
    const int count = std::max(1, hpPerSeparatorAmount > 0 ? hpAmount / hpPerSeparatorAmount : 1);
    currentWidth = widthPerOneSeparator * static_cast<float>(count);
    SetDrawWidth(currentWidth);
    if (currentWidth > 0.0f) UpdateTilingBasedOn(targetWidth / currentWidth);
}

void EntityHealthViewSeparator::UpdateWidth(float normalizedValue) {
    SetDrawWidth(currentWidth * normalizedValue);
}

void EntityHealthViewSeparator::UpdateTilingBasedOn(float scale) {
    if (engine::SpriteRenderer* sr = spriteRenderer.get()) {
        glm::vec3 s = sr->transform().localScale();
        s.x = scale;
        sr->transform().SetLocalScale(s);
    }
    // With 32 and 4 pixels t is 8, and a scale of 3.125 then gives 25 / 27.125, about 0.92.
    const float t = 1.0f / (separatorPartPixelsAmount / mainPartPixelsAmount);
    tilingX = t * scale / ((t + 1.0f) * scale - 1.0f);
    UpdateTiling(tilingX);
}

void EntityHealthViewSeparator::UpdateTiling(float tiling) {
    engine::SpriteRenderer* sr = spriteRenderer.get();
    if (!sr) return;
    // Starting from the renderer's current block keeps its other overrides when the block is set
    // back.
    sr->GetPropertyBlock(propertyBlock);
    propertyBlock.SetVector(kMainTexSt, {tiling, 1.0f, 0.0f, 0.0f});
    sr->SetPropertyBlock(propertyBlock);
}

void EntityHealthViewSeparator::SetDrawWidth(float width) {
    if (engine::SpriteRenderer* sr = spriteRenderer.get()) sr->SetSize({width, sr->size().y});
}

}  // namespace game
