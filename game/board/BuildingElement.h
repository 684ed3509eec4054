#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/IDamageReceiver.h"
#include "game/board/CellElement.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ElementInfo.h"
#include "game/flow/GameState.h"

namespace game {

// A building: gathers pulse energy until it has enough for one output, then spawns a troop or
// fires at the nearest enemy. Between waves it can be upgraded on the board, which lowers the
// energy it needs per output. It is a damage receiver only so its shots carry it as attacker:
// enemies never choose it and it takes no damage.
class BuildingElement : public CellElement, public DamageReceiverBase {
public:
    engine::Ref<engine::SpriteRenderer> visual;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> productionText;
    engine::Ref<engine::GameObject> progressHolder;    // shown in battle
    engine::Ref<engine::GameObject> productionHolder;  // shown between waves
    engine::Ref<engine::GameObject> costInfo;          // the upgrade panel
    engine::Ref<engine::GameObject> upgradeIndicator;  // an upgrade is affordable
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> upgradeInfoText;
    engine::Ref<engine::GameObject> levelInfoHolder;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> upgradeButton;

    std::string upgradeInfo = "Upgrade Building Speed: {0} to {1}";
    std::string maxUpgradeInfo = "Upgrade Building Speed: {0}";
    std::string buildingUpgradeVfxPrefab;  // optional
    float productionTextPunchScalePower = 0.25f;
    float productionTextHighlightDuration = 0.25f;
    float upgradeAnimationDuration = 0.25f;
    float upgradeAnimationPunchPower = 0.25f;

    engine::Event<> OnTriggerEffect;  // every output

    int Level = 0;  // the row of BuildingUpgrade in use
    bool IsMaxLevel() const;

    // The slots of CellElement.
    void Initialize(const CellObjectElement& elementData) override;
    void AssignCell(Cell& cell) override;
    void UnlockElement(bool unlock) override;
    // Opens the upgrade panel (a tap on the building).
    void UpgradeElement() override;
    void OnUpdate(float deltaTime) override { (void)deltaTime; }
    void PulseListner(int amount) override;

    // As a damage receiver.
    engine::Transform& Transform() override { return transform(); }
    float ApplyDamage(const DamageData& damage) override {
        (void)damage;
        return 0.0f;
    }
    void Kill() override {}
    void ApplyHeal(int hp) override { (void)hp; }

    virtual void SpawnTroop();
    virtual void StageChangeListner(GameState newState, GameState oldState);

    void SpawnProjectile();
    void BoardChangedListner();
    void CurrencyChangedListner(CurrencyType currencyType, int amount);
    void TouchListner(const glm::vec3& touchPos);
    void TargetDeadListner(IDamageReceiver& target);
    void UpgradeButtonListner();
    void UpdateCostInfo(CurrencyType currencyType, int cost);
    void ShowHideInfo();
    void CalculatePulseAttackAmount();
    void HandleVisualState();

    float CurrentPulseAmount() const { return _currentPulseAmount; }
    float TotalPulseCost() const { return _totalPulseCost; }
    int UpgradeCost() const { return _upgradeCost; }
    int StatAmount() const { return _statAmount; }
    float TotalPulseGainPerSecond() const { return _totalPulseGainPerSecond; }
    bool IsTroopCreator() const { return _troopCreatorBuilding; }
    // The enemy its shots aim at while it is still on the field (not dead, not despawned).
    IDamageReceiver* CurrentTarget() const;
    const BuildingElementInfo* Info() const { return _buildingInfo; }

protected:
    void OnDestroy() override;

    const BuildingElementInfo* _buildingInfo = nullptr;
    float _currentPulseAmount = 0.0f;
    float _totalPulseCost = 0.0f;
    int _upgradeCost = 0;
    int _statAmount = 0;
    engine::Ref<IDamageReceiver> _currentTarget;
    float _totalPulseGainPerSecond = 0.0f;
    bool _troopCreatorBuilding = false;
    int _statslevel = 0;
    engine::TweenHandle _progressBarTween;

private:
    // The cost and price of the next level for the current Level, and the panel's texts.
    void ApplyLevel();
    void Unsubscribe();
    // Forgets the target and its death handler.
    void DropTarget();
    bool _subscribed = false;
};

}  // namespace game
