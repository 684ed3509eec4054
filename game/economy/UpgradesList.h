#pragma once
// Fills itself with one upgrade card per authored definition when it is created.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/UpgradeData.h"

namespace game {

class UpgradesList : public engine::Component {
public:
    std::string upgradeViewPrefab;  // template of an UpgradeView
    std::vector<std::shared_ptr<UpgradeData>> upgradeDatas;

    // Clears the list and builds the cards (run when the list is created).
    void Fill();

protected:
    void Awake() override { Fill(); }
};

}  // namespace game
