#pragma once
// Draws one hit-point tick per hpPerSeparatorAmount on a health bar: a tiled sprite whose width and
// tiling follow the owner's maximum health. The tiling goes through the renderer's own property
// block, never a copy of its material.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class EntityHealthViewSeparator : public engine::Component {
public:
    int hpPerSeparatorAmount = 100;
    int increasedHpPerSeparatorAmount = 250;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float tilingX = 1.0f;
    float widthPerOneSeparator = 0.32f;
    float targetWidth = 10.0f;
    float mainPartPixelsAmount = 32.0f;
    float separatorPartPixelsAmount = 4.0f;
    float currentWidth = 0.0f;

    // Sizes the ticks for a maximum health (at least one tick).
    void SetHp(int hpAmount);
    // Draw width = currentWidth * value, height kept.
    void UpdateWidth(float normalizedValue);
    void UpdateTilingBasedOn(float scale);
    void UpdateTiling(float tiling);

protected:
    void Awake() override;

private:
    void SetDrawWidth(float width);

    engine::MaterialPropertyBlock propertyBlock;
};

}  // namespace game
