#pragma once
// A card of one upgrade definition: name, level, price, stat lines and the upgrade button. It
// redraws when its definition's level changes and when its price currency changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/UpgradeData.h"

namespace game {

class UpgradeView : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    std::string statViewPrefab;  // template of a StatView
    engine::Ref<engine::Transform> statsParent;
    engine::Ref<engine::Transform> upgradeArrow;
    engine::Ref<engine::Text> _upgradeNameText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _priceText;
    std::string _levelFormat = "Lv {0}";
    engine::Ref<engine::Image> _iconImage;
    std::vector<engine::Ref<engine::GameObject>> _enableIfActiveObjects;
    std::vector<engine::Ref<engine::GameObject>> _disableIfActiveObjects;
    std::shared_ptr<UpgradeData> _upgradeData;

    void Init(std::shared_ptr<UpgradeData> upgradeDataConfig);
    void UpdateView();
    void OnUpgradeButtonClick();
    void OnUpgradeLevelChanged(const UpgradeData& data);
    void OnWalletChanged(CurrencyType currencyType, int amount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventHandle _levelHandle;
    engine::EventHandle _walletHandle;
};

}  // namespace game
