#pragma once
// A hero of the collection: its card, and while it is locked the way to unlock it: for Gold when
// it has a Gold price, else by reaching its Gems amount (a slider shows the way there).
#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/HeroData.h"
#include "game/screens/CardView.h"

namespace game {

class HeroCardView : public CardView {
public:
    std::shared_ptr<game::HeroData> HeroData;
    engine::Ref<engine::Text> unlockByCoinsPriceText;
    engine::Ref<engine::Text> unlockByGemsPriceText;
    engine::Ref<engine::GameObject> unlockByCoins;
    engine::Ref<engine::Slider> unlockByGemsSlider;
    engine::Ref<engine::GameObject> unlockByGemsButton;

    void Setup(game::HeroCollectionView* heroCollectionView,
               std::shared_ptr<game::HeroData> heroData);
    void SetData(std::shared_ptr<game::HeroData> heroData);
    void SetUnlocked(bool isUnlocked) override;
    void OnButtonClicked() override {}
    // Pays (Gold) or checks the Gems amount, unlocks the hero and shows it in the details panel.
    // A hero already owned is not paid for again.
    void OnUnlockButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdatePrices();
    engine::EventHandle _walletHandle;
};

}  // namespace game
