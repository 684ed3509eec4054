#pragma once
// The coins of a won level on the results window. The reward is paid into the wallet and saved as
// soon as it is computed, so leaving the game on the results window cannot lose it; the label
// still counts up on screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

class LevelCompletedRewards : public engine::Component {
public:
    engine::Ref<engine::Text> _gemsLabel;
    engine::Ref<engine::Text> _coinsLabel;
    int _coinsEarned = 0;
    int _gemsEarned = 0;

    // Counts the label from the earned coins to coins * multiplier (the payout stays the same).
    void MultiplyRewards(float multiplier);
    bool IsPaid() const { return _paid; }

    // "1,234,567": the counter's thousands separators.
    static std::string FormatThousands(int value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PayReward();

    engine::Tween _coinsCounterTween;
    bool _paid = false;
};

}  // namespace game
