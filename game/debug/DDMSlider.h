#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A slider between two values, with the minimum, the maximum and the current value written beside
// it (at most two decimals).
class DDMSlider : public engine::Component {
public:
    static DDMSlider* Create(const DDMContext& context, float minValue, float maxValue,
                             float initValue, std::function<void(float)> onChange);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _minValue;
    engine::Ref<engine::Text> _maxValue;
    engine::Ref<engine::Text> _currentValue;
    std::function<void(float)> _onValueChanged;

protected:
    void Start() override;
};

}  // namespace game
