#pragma once
// Turns a bar's value into one visual property. Each updater maps the progress p onto its own
// range: view value = initialViewValue + (maximumViewValue - initialViewValue) * p.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class EntityHealthViewSeparator;

class ProgressBarViewUpdater : public engine::Component {
public:
    float initialViewValue = 0.0f;
    float maximumViewValue = 1.0f;

    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
    virtual void UpdateViewInternal(float normalizedViewValue) = 0;

    float GetViewValue(float progress) const {
        return initialViewValue + (maximumViewValue - initialViewValue) * progress;
    }
    void UpdateView(float progress) { UpdateViewInternal(GetViewValue(progress)); }
};

class ImageFillProgressViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::Image> fillImage;
    void UpdateViewInternal(float v) override;
};

class SizeDeltaProgressViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::RectTransform> fillTransform;
    float targetWidth = 0.0f;
    void UpdateViewInternal(float v) override;
    // Takes the rectangle's current width as the full width.
    void SetWidth();
};

class SliderProgressViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::Slider> slider;
    void UpdateViewInternal(float v) override;
};

class SpriteRendererWidthProgressBarViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float targetWidth = 0.0f;
    // Our sprites are drawn about their centre; 0 keeps the left edge in place as the width
    // changes (a left-pivoted bar), 0.5 shrinks towards the middle.
    float pivotX = 0.5f;
    void UpdateViewInternal(float v) override;

protected:
    void Awake() override;

private:
    float _fullWidthCentreX = 0.0f;
};

class TextProgressViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::Text> label;
    std::string textWrapper = "{0}%";
    int maxValue = 100;
    void UpdateViewInternal(float v) override;
};

class UiElementPositionViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<engine::RectTransform> fillTransform;
    engine::Ref<engine::RectTransform> element;
    float targetWidth = 0.0f;
    void UpdateViewInternal(float v) override;
};

class HpSpriteRendererWidthProgressBarViewUpdater : public ProgressBarViewUpdater {
public:
    engine::Ref<EntityHealthViewSeparator> entityHealthViewSeparator;
    void UpdateViewInternal(float v) override;
};

}  // namespace game
