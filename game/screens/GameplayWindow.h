#pragma once
// The HUD of a running level: level and wave texts, the stage label and its pop-up, the run
// currencies, the explore and buy-node buttons with their gold prices, and the button that starts
// the battle.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyType.h"
#include "game/flow/GameState.h"
#include "game/ui/Window.h"

namespace game {

class Board;
class CurrencyView;

class GameplayWindow : public Window {
public:
    engine::Ref<engine::Button> _winButton;
    engine::Ref<engine::Button> _loseButton;
    engine::Ref<engine::Button> _nextStageButton;
    engine::Ref<engine::Button> _exploreButton;
    engine::Ref<engine::Button> _buyNodeButton;

    engine::Ref<engine::GameObject> stagePopUpImage;
    engine::Ref<engine::Text> stagePopUpText;
    engine::Ref<engine::GameObject> stagePopUpRewardView;
    engine::Ref<engine::Text> stagePopUpRewardText;

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _waveText;
    engine::Ref<engine::Text> _stageText;
    engine::Ref<engine::Text> _exploreCostText;
    engine::Ref<engine::Text> _buyNodeCostText;

    engine::Ref<CurrencyView> _coinsIndicator;
    engine::Ref<CurrencyView> _woodIndicator;
    engine::Ref<CurrencyView> _crystalIndicator;

    // Bits of colour thrown out when a wave is won.
    engine::Ref<engine::GameObject> confettiFx;

    int _exploreCost = 0;
    int _exploreCount = 0;
    int _buyNodeCost = 0;
    int _buyNodeCount = 0;

    static constexpr engine::Color CanAffordColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color CannotAffordColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The counter of Gold, Wood or Crystal; null for other currencies.
    CurrencyView* GetCurrencyIndicator(CurrencyType currency) const;
    // Where a flying icon of that currency lands; null when there is no such counter.
    engine::RectTransform* GetFlyingCurrencyTarget(CurrencyType currency) const;

    void OnWindowOpened() override;

    void OnWinButton();
    void OnLoseButton();
    void OnNextStageButton();
    void OnExploreButton();
    void OnBuyNodeButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState newState, GameState oldState);
    void OnWalletChanged(CurrencyType currency, int amount);
    void RecomputeCosts();
    void RefreshPrices();
    void RefreshPrice(engine::Text* text, int cost) const;
    void RefreshWaveText();
    void SetStageLabel(const std::string& label);
    void SetPrepareControlsVisible(bool visible);
    void PlayStagePopUp();
    void PlayConfetti();

    engine::Sequence _scaleSequence;
    engine::EventHandle _stateHandle;
    engine::EventHandle _walletHandle;
};

}  // namespace game
