/*
 * Applies an already mapped view value to an image, rectangle, slider, sprite, text or separator.
 * The base class maps the progress and calls UpdateViewInternal, and each override leaves its
 * property alone when its reference is empty.
 */
#include "game/ui/ProgressBarViewUpdater.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ui/EntityHealthViewSeparator.h"

namespace game {

void ImageFillProgressViewUpdater::UpdateViewInternal(float v) {
    if (engine::Image* image = fillImage.get()) image->SetFillAmount(v);
}

void SizeDeltaProgressViewUpdater::UpdateViewInternal(float v) {
    engine::RectTransform* rect = fillTransform.get();
    if (!rect) return;
    rect->SetSizeDelta({targetWidth * v, rect->sizeDelta().y});
}

void SizeDeltaProgressViewUpdater::SetWidth() {
    // Call this while the rectangle is at full width; taken at half width, it would halve every
    // later size.
    if (engine::RectTransform* rect = fillTransform.get()) targetWidth = rect->sizeDelta().x;
}

void SliderProgressViewUpdater::UpdateViewInternal(float v) {
    if (engine::Slider* s = slider.get()) s->SetValue(v);
}

void SpriteRendererWidthProgressBarViewUpdater::Awake() {
    // The sprite must still be at its full-width position here, as later shifts are measured from
    // this centre.
    if (engine::SpriteRenderer* sr = spriteRenderer.get())
        _fullWidthCentreX = sr->transform().localPosition().x;
}

void SpriteRendererWidthProgressBarViewUpdater::UpdateViewInternal(float v) {
    engine::SpriteRenderer* sr = spriteRenderer.get();
    if (!sr) return;
    const float width = targetWidth * v;
    sr->SetSize({width, sr->size().y});
    glm::vec3 p = sr->transform().localPosition();
    // With targetWidth 0.96, pivotX 0 and v 0.5, the width is 0.48 and the centre moves by -0.24,
    // so the left edge stays put.
    p.x = _fullWidthCentreX + (width - targetWidth) * (0.5f - pivotX);
    sr->transform().SetLocalPosition(p);
}

void TextProgressViewUpdater::UpdateViewInternal(float v) {
    engine::Text* text = label.get();
    if (!text) return;
    // Under the default rounding mode halves go to the even number: 0.125 of 100 is 12.5 and shows
    // as 12.
    const int shown = static_cast<int>(std::nearbyint(static_cast<float>(maxValue) * v));
    try {
        // The format is data, so errors in it appear at run time; the label then keeps its old
        // text.
        text->SetText(fmt::format(fmt::runtime(textWrapper), shown, maxValue));
    } catch (const fmt::format_error& e) {
        engine::Debug::LogError(
            fmt::format("Bad progress text format \"{0}\": {1}", textWrapper, e.what()));
    }
}

void UiElementPositionViewUpdater::UpdateViewInternal(float v) {
    engine::RectTransform* rect = element.get();
    if (!rect) return;
    rect->SetAnchoredPosition({targetWidth * v, rect->anchoredPosition().y});
}

void HpSpriteRendererWidthProgressBarViewUpdater::UpdateViewInternal(float v) {
    if (EntityHealthViewSeparator* s = entityHealthViewSeparator.get()) s->UpdateWidth(v);
}

}  // namespace game
