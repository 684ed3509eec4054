#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyType.h"

namespace game {

// One currency the fuller fly-in accepts, and where its icons go (empty: the resources bar's
// counter).
struct FlyingCurrencyData {
    game::CurrencyType CurrencyType = game::CurrencyType::Gold;
    engine::Ref<engine::RectTransform> FlightTarget;
};

}  // namespace game
