/*
 * Shows what a box paid: Setup sets the box's picture and makes one row from a template per
 * result, and each row fills itself from its result. The close button only closes the window; its
 * listener is added in Awake and removed in OnDestroy. The rewards aren't applied here.
 */
#include "game/meta/LootboxRewardResultsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletConfig.h"
#include "game/meta/LootboxRewardResult.h"

namespace game {

void LootboxRewardResultView::Setup(const LootboxRewardResult* result) {
    const auto* currency = dynamic_cast<const LootboxCurrencyRewardResult*>(result);
    if (!currency) return;
    // Without wallet settings or an entry for the currency the icon stays as it was; the amount is
    // written all the same.
    if (engine::Image* icon = iconImage.get())
        if (auto wallet = ConfigsData::Wallet())
            if (const CurrencyData* data = wallet->GetCurrencyData(currency->CurrencyType))
                icon->SetSprite(data->Icon);
    if (engine::Text* t = amountText.get()) t->SetText(std::to_string(currency->Amount));
}

void LootboxRewardResultsWindow::Awake() {
    Window::Awake();
    // The player dismisses the results; the opening waits for that.
    if (engine::Button* b = closeButton.get()) b->onClick.AddListener([this] { Close(); }, this);
}

void LootboxRewardResultsWindow::OnDestroy() {
    if (engine::Button* b = closeButton.get()) b->onClick.RemoveOwner(this);
    Window::OnDestroy();
}

void LootboxRewardResultsWindow::Setup(
    const std::vector<std::shared_ptr<LootboxRewardResult>>& rewardResults,
    const std::string& chestSprite) {
    if (engine::Image* chest = chestIcon.get()) chest->SetSprite(chestSprite);
    engine::Transform* parent = rewardsContainer.get();
    if (!parent) return;
    for (const auto& result : rewardResults) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(rewardResultViewPrefab, parent);
        auto* row = go ? go->GetComponent<LootboxRewardResultView>() : nullptr;
        // A row that can't be made is passed over, and the results after it still get theirs.
        if (!row) continue;
        row->Setup(result.get());
        _rewardViews.emplace_back(row);
    }
}

}  // namespace game
