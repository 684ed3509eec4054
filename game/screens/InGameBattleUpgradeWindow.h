/*
 * Adds only data to Window: references to buttons and texts, and timing and scale settings with
 * defaults. It has no methods of its own.
 */
#pragma once
// An in-battle upgrade roulette kept for later; nothing opens it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class InGameBattleUpgradeWindow : public Window {
public:
    engine::Ref<engine::Button> damageUpgradeButton;
    engine::Ref<engine::Button> healthUpgradeButton;
    engine::Ref<engine::Button> skillDamageUpgradeButton;
    engine::Ref<engine::Text> damageIncreaseText;
    engine::Ref<engine::Text> healthIncreaseText;
    engine::Ref<engine::Text> skillIncreaseText;
    float rouletteDuration = 2.0f;
    float scaleAmount = 1.2f;
    // The defaults keep minInterval below maxInterval, 0.1 against 0.3; nothing in the type
    // enforces that order.
    float minInterval = 0.1f;
    float maxInterval = 0.3f;
    float skillActivateDelay = 1.0f;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Button> _selectedButton;
};

}  // namespace game
