#pragma once
// A pulse node: a crystal source that pulses on its own timer, or an extender that bounces and
// passes the pulse on to its ring. Sources are what the enemy attacks: a damage receiver of the
// player's side whose death counts towards the lost level.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/Health.h"
#include "game/battle/HealthBarHook.h"
#include "game/battle/IDamageReceiver.h"
#include "game/board/CellElement.h"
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
    engine::Ref<engine::GameObject>
        costInfo;  // the merge label, shown while a node is dragged over
    std::string maxUpgradeInfo = "MAX\n{0}";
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
    // wallet holds its price.
    bool CanUpgradeNode() const;
    // Absorbs `other` (same level, below the top): spends the price, takes other off the board
    // and deactivates it, and rises one level. False, and nothing done, when refused.
    bool UpgradePulseNode(PulseElement& other);
    void ShowUpgradeInfo(bool show);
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

    bool _isConnectedToSource = false;
    float _currentTimeEscaped = 0.01f;
    std::optional<Health> _health;
    const PulseElementInfo* _elementInfo = nullptr;
    int _level = 0;
    bool _pulsing = false;
    engine::Tween _flashTween;  // the hit flash of `visual`, restarted on every hit
};

}  // namespace game
