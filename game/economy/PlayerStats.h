#pragma once
// The player-wide stats: the base health of the player settings plus the stats of every upgrade
// the player owns.
#include "game/economy/StatApplyType.h"

namespace game {

class PlayerStats {
public:
    int MaxHp() const { return _maxHp; }
    int DamageMultiplier() const { return _damageMultiplier; }
    float Dodge() const { return _dodge; }

    void RefreshStats();
    void SetBaseStats();
    void UpgradeStats();

    static void ApplyStatValue(float& stat, float value, StatApplyType applyType);
    static void ApplyStatValue(int& stat, float value, StatApplyType applyType);
    static void ApplyStatValue(int& stat, int value, StatApplyType applyType);

private:
    int _maxHp = 0;
    int _damageMultiplier = 0;
    float _dodge = 0.0f;
};

}  // namespace game
