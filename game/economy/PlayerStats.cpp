/*
 * Computes maximum health, damage multiplier and dodge from the player config and the upgrades in
 * use. A refresh first resets all three to their base values and then works in the current stats
 * of those upgrades, so repeated refreshes do not pile up. The order matters: resetting last would
 * wipe the upgrades.
 */
#include "game/economy/PlayerStats.h"

#include <cmath>

#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/PlayerConfig.h"
#include "game/economy/Stats.h"
#include "game/economy/UpgradeData.h"
#include "game/economy/UpgradesService.h"

namespace game {
namespace {

// A percent given as an int: value / 100 in float, truncated toward zero.
int WholePercent(int value) { return static_cast<int>(static_cast<float>(value) / 100.0f); }

}  // namespace

void PlayerStats::RefreshStats() {
    SetBaseStats();
    UpgradeStats();
}

void PlayerStats::SetBaseStats() {
    _dodge = 0.0f;
    _damageMultiplier = 1;
    auto config = ConfigsData::Player();
    // Without a config, a default-constructed one supplies the base health, 100.
    _maxHp = config ? config->BaseHp : PlayerConfig().BaseHp;
}

void PlayerStats::UpgradeStats() {
    for (const auto& data : Service::Upgrades().GetAllUsedUpgrades()) {
        for (const IStat* stat : data->GetCurrentStats()) {
            if (!stat) continue;  // a level past the group has no stat there
            const bool add = stat->StatApplyType() == StatApplyType::Add;
            // The stat's concrete class decides which total it changes; kinds not tested for here
            // are passed over.
            if (const auto* hp = dynamic_cast<const MaxHpValueStat*>(stat)) {
                _maxHp += add ? hp->Value : WholePercent(hp->Value);
            } else if (const auto* damage = dynamic_cast<const DamageValueStat*>(stat)) {
                _damageMultiplier += add ? damage->Value : WholePercent(damage->Value);
            } else if (const auto* dodge = dynamic_cast<const DodgeValueStat*>(stat)) {
                _dodge = add ? _dodge + dodge->Value : _dodge + dodge->Value * _dodge;
            }
        }
    }
}

// Multiply adds a share of the stat to itself: 2 with a value of 0.5 becomes 3, whereas adding
// gives 2.5.
void PlayerStats::ApplyStatValue(float& stat, float value, StatApplyType applyType) {
    stat = applyType == StatApplyType::Multiply ? stat + stat * value : stat + value;
}

void PlayerStats::ApplyStatValue(int& stat, float value, StatApplyType applyType) {
    const float s = static_cast<float>(stat);
    const float sum = applyType == StatApplyType::Multiply ? s + s * value : s + value;
    // Under the default rounding mode halves go to the even number: 10 multiplied by 0.25 gives
    // 12.5 and is stored as 12.
    stat = static_cast<int>(std::nearbyint(sum));
}

void PlayerStats::ApplyStatValue(int& stat, int value, StatApplyType applyType) {
    stat = applyType == StatApplyType::Multiply ? stat + WholePercent(value) : stat + value;
}

}  // namespace game
