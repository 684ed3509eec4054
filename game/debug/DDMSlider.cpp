/*
 * Makes a slider row from the config's template and keeps the value text in step with the slider.
 * Create fills in the parts and stores the callback; Start connects the slider's event to both the
 * callback and the text.
 */
#include "game/debug/DDMSlider.h"

#include "game/debug/DebugText.h"

namespace game {

DDMSlider* DDMSlider::Create(const DDMContext& context, float minValue, float maxValue,
                             float initValue, std::function<void(float)> onChange) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMSlider>(context, context.Config->SliderPrefab);
    if (!element) return nullptr;
    if (element->_minValue) element->_minValue->SetText(DebugText::FormatUpToTwoDecimals(minValue));
    if (element->_maxValue) element->_maxValue->SetText(DebugText::FormatUpToTwoDecimals(maxValue));
    if (element->_currentValue)
        element->_currentValue->SetText(DebugText::FormatUpToTwoDecimals(initValue));
    if (engine::Slider* slider = element->_slider.get()) {
        // The range goes in before the value, so the value is not set while the template's own
        // limits still hold.
        slider->SetMinValue(minValue);
        slider->SetMaxValue(maxValue);
        slider->SetValue(initValue);
    }
    // Stored after SetValue, so setting the initial value can't run the caller's callback.
    element->_onValueChanged = std::move(onChange);
    return element;
}

void DDMSlider::Start() {
    if (engine::Slider* slider = _slider.get())
        slider->onValueChanged.AddListener(
            [this](float value) {
                if (_onValueChanged) _onValueChanged(value);
                if (_currentValue) _currentValue->SetText(DebugText::FormatUpToTwoDecimals(value));
            },
            this);
}

}  // namespace game
