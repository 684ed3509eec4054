/*
 * Floors damage at 0 and caps healing at the maximum, then tells listeners the old and new values
 * and the new fraction. Self-healing only computes an amount here.
 */
#include "game/battle/Health.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

void Health::Changed(int previous) {
    OnHealthChanged.Invoke(previous, _currentHealth);
    OnHealthProgress.Invoke(Percent());
}

void Health::ApplyDamage(int amount) {
    if (_currentHealth <= 0) return;
    const int previous = _currentHealth;
    _currentHealth = std::max(_currentHealth - amount, 0);
    // Holds the time after which self-healing may resume, not the moment of the hit.
    _lastDamageTime = engine::Time::time + _healDelay;
    Changed(previous);
}

void Health::ApplyHeal(int amount) {
    if (_currentHealth <= 0) return;
    const int previous = _currentHealth;
    _currentHealth = std::min(_currentHealth + amount, _maxHealth);
    Changed(previous);
}

void Health::SetSelfHealData(int healHPPercent, float healRate, float healDelay) {
    _healHPPercent = healHPPercent;
    _healRate = healRate;
    _healDelay = healDelay;
}

int Health::SelfHeal() {
    if (_healRate <= 0.0f || _currentHealth >= _maxHealth) return 0;
    const float now = engine::Time::time;
    if (!(_lastDamageTime < now && _currentTime < now)) return 0;
    // A rate of 2 permits a heal every 0.5 s; 5 percent of 150 is 7.5, returned as 7.
    _currentTime = now + 1.0f / _healRate;
    return static_cast<int>(
        std::floor(static_cast<float>(_healHPPercent) / 100.0f * static_cast<float>(_maxHealth)));
}

void Health::AttackListner() { _lastDamageTime = engine::Time::time + _healDelay; }

}  // namespace game
