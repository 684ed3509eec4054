#pragma once
// The container of flying currency icons. Payers put their icons in it; its own, fuller fly-in
// sends several icons of one currency into a target and punches the target as each arrives.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyType.h"
#include "game/ui/FlyingCurrencyData.h"
#include "game/ui/Window.h"

namespace game {

class FlyingCurrencyWindow : public Window {
public:
    // Authored values, as the template sets them up.
    std::vector<FlyingCurrencyData> targetOverrides;
    float _prefabPositionDeviation = 60.0f;  // spread radius of the start points, in canvas units
    float _totalFlyTime = 0.5f;              // departures are spread over this time
    float _startFlyDelay = 0.2f;

    engine::Event<> OnAnimationFinished;
    engine::Event<> OnSequenceFinished;

    // totalFlyTime -1 keeps the authored time; targetOverride null uses the currency's own target.
    void StartAnimation(CurrencyType currencyType, glm::vec2 startPosition, int amount,
                        float spreadScale, std::function<void()> onObjectFlyComplete,
                        float punchScalePower, engine::RectTransform* targetOverride,
                        float totalFlyTime, float flyDelay);

    int AmountToAnimate() const { return _amountToAnimate; }

private:
    void Finish();

    int _amount = 0;
    int _amountToAnimate = 0;
    int _arrived = 0;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace game
