#pragma once
// The results window of a won level: the coins earned, the sweeping multiplier gauge and the
// continue button. There is no rewarded video in this game, so the multiply button stays hidden
// and continue is always offered.
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace game {

class LevelCompletedRewards;
class MultiplierRoulette;

class LevelCompletedWindow : public Window {
public:
    engine::Ref<engine::Button> _continueButtonNoBg;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Button> _multiplyRewardButton;
    float _continueButtonShowDelay = 2.0f;
    engine::Ref<MultiplierRoulette> _multiplierRoulette;
    engine::Ref<LevelCompletedRewards> _levelCompletedRewards;
    float _savedMultiplier = 0.0f;

    void OnWindowOpened() override;
    void OnContinue() { Close(); }
    void OnRewardButton() { OnRewardedVideoSuccess(); }
    void OnRewardedVideoSuccess();
    void ShowContinueButtonWithDelay() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence _continueButtonShowSequence;
};

}  // namespace game
