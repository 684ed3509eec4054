#pragma once
// What an opened box paid: the box's picture and one row per merged reward.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class LootboxRewardResult;

class LootboxRewardResultView : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> amountText;

    // Shows currency results only; anything else leaves the row as its template has it.
    void Setup(const LootboxRewardResult* result);
};

class LootboxRewardResultsWindow : public Window {
public:
    engine::Ref<engine::Transform> rewardsContainer;
    std::string rewardResultViewPrefab;  // template of a LootboxRewardResultView
    engine::Ref<engine::Image> chestIcon;
    engine::Ref<engine::Button> closeButton;

    void Setup(const std::vector<std::shared_ptr<LootboxRewardResult>>& rewardResults,
               const std::string& chestSprite);
    const std::vector<engine::Ref<LootboxRewardResultView>>& RewardViews() const {
        return _rewardViews;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<LootboxRewardResultView>> _rewardViews;
};

}  // namespace game
