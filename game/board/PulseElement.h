#pragma once
// A pulse node: a crystal source that pulses on its own timer, or an extender that bounces and
// passes the pulse on to its ring. Sources are what the enemy attacks: a damage receiver of the
// player's side whose death counts towards the lost level.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/Health.h"
#include "game/battle/HealthBarHook.h"
#include "game/battle/IDamageReceiver.h"
#include "game/board/CellElement.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ElementInfo.h"
#include "game/flow/GameState.h"

namespace game {

class Board;

class PulseElement : public CellElement, public DamageReceiverBase {
public:
    engine::Ref<engine::Transform> targetTransform;
    bool isSource = false;  // authored on the template
    engine::Ref<engine::SpriteRenderer> visual;
    HealthBarHook healthBar;
    engine::Ref<engine::GameObject> connectedVisual;
    engine::Ref<engine::GameObject> noConnectedVisual;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> uiHolder;
    engine::Ref<engine::ParticleSystem> _pulseParticles;  // optional; played on every bounce
    engine::Ref<engine::Animator> _animator;              // optional; "JUMP" on every bounce
    std::string extenderMergeVfxPrefab;  // optional; played at initialisation and on a merge
    // The merge label, shown while a node of the same level is dragged over this one: the price
    // of the merge and what it does.
    engine::Ref<engine::GameObject> costInfo;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> upgradeInfoText;
    std::string upgradeInfo = "MERGE";  // kept with the template; the label writes "MERGE" itself
    std::string maxUpgradeInfo = "MAX\n{0}";
    // The punch of the node landing on a cell.
    float upgradeAnimationDuration = 0.25f;
    float upgradeAnimationPunchPower = 0.25f;
    int _hp = 100;  // authored; an upgraded source takes its health from the upgrade stats

    bool IsSource = false;
    int EnergyAmount = 1;
    float PulseInterval = 0.0f;
    int Level = 1;
    int UpgradeCost = 0;  // price of merging into the next level; 0 at the top

    // Damage receiver.
    engine::Transform& Transform() override {
        return targetTransform ? *targetTransform : transform();
    }
    float ApplyDamage(const DamageData& damage) override;
    void Kill() override;
    void ApplyHeal(int hp) override;

    void Initialize(const CellObjectElement& elementData) override;
    // Takes the cell, then punches the node's scale as it lands.
    void AssignCell(Cell& cell) override;
    // A source never takes a pulse from its ring: it flashes its cell instead.
    bool CanPulse() const override;
    // The source timer; extenders do nothing.
    void OnUpdate(float deltaTime) override;
    void PulseListner(int amount) override;
    engine::Task<> BounceAnimation();

    void SetConnectedToSource(bool isConnected, float pulseInterval);
    bool IsConnectedToSource() const { return _isConnectedToSource; }
    void CheckForExtenderConnection();
    void BoardChangedListner();
    // Whether a node of the same level may merge into this one: a next level exists and the
    // wallet holds its price. It hides the element's tap-to-upgrade flag, which stays false for
    // a node; code holding a CellElement still reads that flag.
    bool CanUpgrade() const;
    // Absorbs `other` (same level, below the top): spends the price, takes other off the board
    // and deactivates it, and rises one level. False, and nothing done, when refused.
    bool UpgradePulseNode(PulseElement& other);
    void ShowUpgradeInfo(bool show);
    // The level's sprite, the merge price and the merge label's texts.
    void SetEnergyUpgradeInfo();
    // The merge price in the label, yellow when the wallet can pay it, else red (extenders, in
    // preparation only).
    void UpdateCostInfo(CurrencyType currencyType, int cost);
    void CurrencyChangedListner(CurrencyType currencyType, int amount);
    // Blinks the buildings and deposits around the node, to show what it feeds.
    void FlashNeighbours();
    void ShowHealthBar();
    void StageChangeListner(GameState newState, GameState oldState);
    const Health* GetHealth() const { return _health ? &*_health : nullptr; }
    float TimeToNextPulse() const { return _currentTimeEscaped; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Die();
    Board* OwnerBoard() const;
    void SetEnergyFromLevel();
    void PlayMergeVfx();

    bool _isConnectedToSource = false;
    float _currentTimeEscaped = 0.01f;
    std::optional<Health> _health;
    const PulseElementInfo* _elementInfo = nullptr;
    int _level = 0;
    bool _pulsing = false;
    engine::Tween _flashTween;  // the hit flash of `visual`, restarted on every hit
};

}  // namespace game
