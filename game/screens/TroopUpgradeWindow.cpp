#include "game/screens/TroopUpgradeWindow.h"

#include "engine/resources/Templates.h"
#include "engine/task/Scheduler.h"
#include "game/core/ConfigsData.h"
#include "game/economy/UpgradesConfig.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace game {
namespace {
void SetShown(const engine::Ref<engine::Transform>& t, bool shown) {
    if (engine::Transform* x = t.get()) x->gameObject().SetActive(shown);
}
}  // namespace

void TroopUpgradeWindow::OnWindowOpened() { engine::Forget(SetUpCards()); }

engine::Task<> TroopUpgradeWindow::SetUpCards() {
    auto config = ConfigsData::Exists() ? ConfigsData::Upgrades() : nullptr;
    SetShown(headerUnit, true);
    if (config) {
        bool first = true;
        for (const auto& troop : config->TroopDatas()) {
            AddTroopCardItem(troop);
            if (first && !_cardItems.empty())
                if (CardItem* card = _cardItems.back().get()) {
                    _firstTroopButton = card->UpgradeButton;
                    // The shop lesson points at the first troop's upgrade.
                    if (CardUpgradeButton* button = card->UpgradeButton.get())
                        TutorialButton::Tag(button->gameObject(), ButtonName::TroopUpgradeButton);
                }
            first = false;
        }
    }
    SetShown(headerTowers, true);
    if (config)
        for (const auto& building : config->BuildingDatas()) AddBuildingCardItem(building);
    SetShown(headerHeroes, false);

    // The layout is switched off for two frames while the new cards settle. A window closed or
    // destroyed meanwhile ends the build here (the wait is cancelled with the window).
    if (engine::VerticalLayoutGroup* layout = verticalLayout.get()) layout->SetEnabled(false);
    engine::Ref<TroopUpgradeWindow> self(this);
    co_await engine::DelayFrame(2, destroyCancellationToken());
    TroopUpgradeWindow* window = self.get();
    if (!window || window->IsClosing) co_return;
    if (engine::VerticalLayoutGroup* layout = window->verticalLayout.get())
        layout->SetEnabled(true);
}

CardItem* TroopUpgradeWindow::AddCard(const std::string& prefab, engine::Transform* container,
                                      std::shared_ptr<UpgradeData> data) {
    engine::Ref<engine::GameObject> go = engine::Instantiate(prefab, container);
    CardItem* card = go ? go->GetComponent<CardItem>() : nullptr;
    if (!card) return nullptr;
    // Named after its definition, so each card has a path of its own ("Troops/Swordsman").
    if (data) go->SetName(data->name);
    card->SetupData(std::move(data));
    _cardItems.emplace_back(card);
    return card;
}

void TroopUpgradeWindow::AddTroopCardItem(std::shared_ptr<UpgradeData> data) {
    AddCard(troopCardPrefab, troopContainer.get(), std::move(data));
}

void TroopUpgradeWindow::AddBuildingCardItem(std::shared_ptr<UpgradeData> data) {
    AddCard(towerCardPrefab, towerContainer.get(), std::move(data));
}

engine::GameObject* TroopUpgradeWindow::FirstCardUpgradeButton() const {
    CardUpgradeButton* b = _firstTroopButton.get();
    return b ? &b->gameObject() : nullptr;
}

}  // namespace game
