#pragma once
// One payout that flies: an icon of the currency springs from a point of the world and flies to
// the currency's counter; the wallet receives the amount when it lands (at once when there is no
// icon, camera or counter to fly with).
#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyType.h"

namespace game {

class FlyingPayout {
public:
    using TargetProvider = std::function<engine::RectTransform*(CurrencyType)>;

    // The level's HUD names its counters while it is open; the last one set answers. Without one
    // (or when it answers null) an open resources bar of the lobby is asked; none is opened.
    static void SetTargetProvider(TargetProvider provider, const void* owner);
    static void ClearTargetProvider(const void* owner);
    static engine::RectTransform* Target(CurrencyType currencyType);

    static void Fly(CurrencyType currencyType, int amount, const glm::vec3& worldPosition,
                    float delay = 0.1f, float delayBeforeFly = 0.25f);
};

}  // namespace game
