#include "game/economy/UpgradesList.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/core/tools/TransformExtension.h"
#include "game/economy/UpgradeView.h"

namespace game {

void UpgradesList::Fill() {
    TransformExtension::RemoveChildren(transform());
    for (const auto& data : upgradeDatas) {
        engine::Ref<engine::GameObject> card = engine::Instantiate(upgradeViewPrefab, &transform());
        // Named after its definition, so each card has a path of its own ("HeroStats/HeroPaladin").
        if (card && data) card->SetName(data->name);
        if (UpgradeView* view = card ? card->GetComponent<UpgradeView>() : nullptr) {
            view->_upgradeData = data;
            view->UpdateView();
        }
    }
}

}  // namespace game
