#pragma once
// The shop's upgrade cards: icon, name, level, one line per damage or health stat with the next
// level's gain, the lock state with its unlock level, and the price button. A card redraws itself
// from the upgrades service and the wallet on every wallet change; an upgrade punches and flashes
// it. TroopCardItem shows troop definitions, CellElementCardItem board buildings.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ActorData.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/StatView.h"
#include "game/economy/UpgradeData.h"
#include "game/screens/CardUpgradeButton.h"

namespace game {

class CardItem : public engine::Component {
public:
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> costText;  // the price button draws the price
    engine::Ref<engine::Text> unlockInfoText;
    engine::Ref<engine::Image> characterIcon;
    std::vector<engine::Ref<StatView>> statViews;
    engine::Ref<CardUpgradeButton> UpgradeButton;
    std::vector<engine::Ref<engine::GameObject>> activateOnReadyForUpgrade;
    std::vector<engine::Ref<engine::GameObject>> activateOnLocked;
    std::vector<engine::Ref<engine::GameObject>> activateOnUnLocked;
    engine::Ref<engine::Image> flashImage;
    engine::Color flashColor{1, 1, 1, 0.8f};
    float flashDuration = 0.3f;
    glm::vec2 flashScale{1.1f, 1.1f};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Color flashImageOriginalColor{0, 0, 0, 0};

    virtual void SetupData(std::shared_ptr<UpgradeData> upgradeData);
    virtual void SetUnlocked(bool isUnlocked) { (void)isUnlocked; }
    virtual void UpgradeFx();
    void SetReadyToUpgrade(bool isReady, bool isUnlocked);
    void ListenWalletChanged(CurrencyType currencyType, int amount);
    void Punch();

    const std::shared_ptr<UpgradeData>& upgradeData() const { return _upgradeData; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // What both cards draw alike, for the definition of their kind.
    void Draw(const UpgradeData& definition);
    void SetUnlockedFor(const UpgradeData& definition, bool isUnlocked);
    void SetStatsInfoFor(const UpgradeData& definition);
    void UpgradeTapFor(const UpgradeData& definition);

    std::shared_ptr<UpgradeData> _upgradeData;
    engine::Sequence _punchSequence;

private:
    engine::EventHandle _walletHandle;
};

// A card that shows definitions of one kind T only; one of another kind leaves it blank.
template <typename T>
class KindCardItem : public CardItem {
public:
    void SetupData(std::shared_ptr<UpgradeData> upgradeData) override {
        CardItem::SetupData(upgradeData);
        auto typed = std::dynamic_pointer_cast<T>(upgradeData);
        if (!typed) return;
        Definition() = typed;
        Draw(*typed);
    }
    void SetUnlocked(bool isUnlocked) override {
        if (const auto& d = Definition()) SetUnlockedFor(*d, isUnlocked);
    }
    void SetStatsInfo() {
        if (const auto& d = Definition()) SetStatsInfoFor(*d);
    }
    void UpgradeButtonListner() {
        if (const auto& d = Definition()) UpgradeTapFor(*d);
    }

protected:
    virtual std::shared_ptr<T>& Definition() = 0;

    void Awake() override {
        CardItem::Awake();
        if (CardUpgradeButton* b = UpgradeButton.get()) {
            engine::Ref<KindCardItem> self(this);
            b->OnClick = [self] {
                if (KindCardItem* card = self.get()) card->UpgradeButtonListner();
            };
        }
    }
};

class TroopCardItem : public KindCardItem<ActorData> {
public:
    std::shared_ptr<ActorData> _actorData;

protected:
    std::shared_ptr<ActorData>& Definition() override { return _actorData; }
};

class CellElementCardItem : public KindCardItem<CellElementSO> {
public:
    std::shared_ptr<CellElementSO> _cellElementData;

protected:
    std::shared_ptr<CellElementSO>& Definition() override { return _cellElementData; }
};

}  // namespace game
