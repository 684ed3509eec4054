#pragma once
// The shop: one upgrade card per troop definition, then one per board building, in a scrolling
// column with a header over each section. Every opening builds a fresh window and fresh cards.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/LayoutGroup.h"
#include "game/economy/UpgradeData.h"
#include "game/screens/CardItem.h"
#include "game/ui/Window.h"

namespace game {

class TroopUpgradeWindow : public Window {
public:
    engine::Ref<engine::VerticalLayoutGroup> verticalLayout;
    engine::Ref<engine::Transform> troopContainer;
    engine::Ref<engine::Transform> towerContainer;
    engine::Ref<engine::Transform> headerUnit;
    engine::Ref<engine::Transform> headerTowers;
    engine::Ref<engine::Transform> headerHeroes;
    std::string troopCardPrefab;  // template of a card with a TroopCardItem
    std::string towerCardPrefab;  // template of a card with a CellElementCardItem

    void OnWindowOpened() override;
    engine::Task<> SetUpCards();
    void AddTroopCardItem(std::shared_ptr<UpgradeData> data);
    void AddBuildingCardItem(std::shared_ptr<UpgradeData> data);

    const std::vector<engine::Ref<CardItem>>& cardItems() const { return _cardItems; }
    // The upgrade button of the first troop card (the tutorial points at it), or null before the
    // cards are built or without troops.
    engine::GameObject* FirstCardUpgradeButton() const;

private:
    CardItem* AddCard(const std::string& prefab, engine::Transform* container,
                      std::shared_ptr<UpgradeData> data);

    std::vector<engine::Ref<CardItem>> _cardItems;
    engine::Ref<CardUpgradeButton> _firstTroopButton;
};

}  // namespace game
