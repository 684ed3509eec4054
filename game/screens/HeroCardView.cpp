/*
 * Draws a hero's card from its data, its unlock state and the wallet. SetData is the single redraw
 * path: Setup, wallet changes and a successful unlock all go through it, and it leads on to
 * SetUnlocked, which picks the unlock controls, and to UpdatePrices for a locked hero. Unlocking
 * also hands the hero to the details panel of the hero window, so that both show the same state.
 */
#include "game/screens/HeroCardView.h"

#include "game/core/Service.h"
#include "game/economy/PriceText.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroDetailsView.h"
#include "game/screens/HeroWindow.h"
#include "game/ui/UIService.h"

namespace game {
namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}
}  // namespace

void HeroCardView::Awake() {
    CardView::Awake();
    engine::Ref<HeroCardView> self(this);
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType, int) {
            // A card that has no hero yet has nothing to redraw.
            if (HeroCardView* card = self.get())
                if (card->HeroData) card->SetData(card->HeroData);
        },
        this);
}

void HeroCardView::OnDestroy() {
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    _walletHandle = {};
    // The base class comes last, mirroring Awake, and removes the click listener.
    CardView::OnDestroy();
}

void HeroCardView::Setup(game::HeroCollectionView* heroCollectionView,
                         std::shared_ptr<game::HeroData> heroData) {
    HeroCollectionView = heroCollectionView;
    SetData(std::move(heroData));
}

void HeroCardView::SetData(std::shared_ptr<game::HeroData> heroData) {
    // Stored before anything is drawn, because SetUnlocked and UpdatePrices read the hero from
    // this member and not from an argument.
    HeroData = std::move(heroData);
    if (!HeroData) return;
    UpgradesService& upgrades = Service::Upgrades();
    if (engine::Image* i = iconImage.get()) i->SetSprite(HeroData->Icon());
    SetUnlocked(upgrades.IsUnlocked(*HeroData));
    if (engine::Text* t = levelText.get())
        t->SetText(std::to_string(upgrades.GetUpgradeLevel(*HeroData)));
    if (engine::Text* t = cardNameText.get()) t->SetText(HeroData->DisplayedName);
    SetReadyToUpgrade(true, false);
}

void HeroCardView::SetUnlocked(bool isUnlocked) {
    CardView::SetUnlocked(isUnlocked);
    engine::GameObject* slider = unlockByGemsSlider ? &unlockByGemsSlider->gameObject() : nullptr;
    // An owned hero, or a card without one, shows no unlock controls. Returning here also keeps
    // UpdatePrices from reading a null HeroData.
    if (isUnlocked || !HeroData) {
        SetShown(unlockByCoins, false);
        if (slider) slider->SetActive(false);
        SetShown(unlockByGemsButton, false);
        return;
    }
    // A Gold price other than 0 takes precedence; the Gems amount matters only when it is 0.
    if (HeroData->UnlockByCoinsPrice != 0) {
        SetShown(unlockByCoins, true);
        if (slider) slider->SetActive(false);
        SetShown(unlockByGemsButton, false);
    } else {
        SetShown(unlockByCoins, false);
        // The button and the slider exclude each other: with a Gems price of 50, holding 30 shows
        // the slider at 0.6, and holding 50 shows the button instead.
        const bool reached =
            Service::Wallet().GetAmountOf(CurrencyType::Gems) >= HeroData->UnlockByGemsPrice;
        SetShown(unlockByGemsButton, reached);
        if (slider) slider->SetActive(!reached);
    }
    UpdatePrices();
}

void HeroCardView::UpdatePrices() {
    WalletService& wallet = Service::Wallet();
    const int gold = wallet.GetAmountOf(CurrencyType::Gold);
    const int gems = wallet.GetAmountOf(CurrencyType::Gems);
    if (engine::Text* t = unlockByCoinsPriceText.get()) {
        t->SetText(PriceText::SpriteThenAmount(CurrencyType::Gold, HeroData->UnlockByCoinsPrice));
        t->SetColor(gold >= HeroData->UnlockByCoinsPrice ? engine::Color{1, 1, 1, 1}
                                                         : engine::Color{1, 0, 0, 1});
    }
    if (engine::Text* t = unlockByGemsPriceText.get())
        t->SetText(std::to_string(gems) + "/" + std::to_string(HeroData->UnlockByGemsPrice));
    // A Gems price of 0 leaves the slider at 0 rather than dividing by zero.
    if (engine::Slider* s = unlockByGemsSlider.get())
        s->SetValue(HeroData->UnlockByGemsPrice > 0
                        ? static_cast<float>(gems) / static_cast<float>(HeroData->UnlockByGemsPrice)
                        : 0.0f);
}

void HeroCardView::OnUnlockButtonClicked() {
    if (!HeroData) return;
    UpgradesService& upgrades = Service::Upgrades();
    // Owned already (by the game's progress or an earlier unlock): nothing is paid twice.
    if (upgrades.IsUnlocked(*HeroData)) return;
    WalletService& wallet = Service::Wallet();
    // Gold is spent, while Gems are only compared with the required amount and stay in the wallet.
    if (HeroData->UnlockByCoinsPrice != 0) {
        if (!wallet.TrySpend(CurrencyType::Gold, HeroData->UnlockByCoinsPrice)) return;
    } else if (wallet.GetAmountOf(CurrencyType::Gems) < HeroData->UnlockByGemsPrice) {
        return;
    }
    upgrades.Unlock(*HeroData);
    // Redrawn after Unlock so that the card reads the new state; a redraw caused by the spend
    // itself would still have found the hero locked.
    SetData(HeroData);
    HeroWindow& window = Service::UI().TryGetWindow<HeroWindow>();
    if (HeroDetailsView* details = window.HeroDetailsView.get()) details->Setup(HeroData);
}

}  // namespace game
