#pragma once
#include "engine/core/Event.h"

namespace game {

// Hit points of a receiver that can be destroyed. Once empty it stays empty: damage and healing
// are both ignored until Reset, so nothing revives a destroyed receiver by accident.
class Health {
public:
    explicit Health(int maxHealth) : _currentHealth(maxHealth), _maxHealth(maxHealth) {}

    void ApplyDamage(int amount);
    void ApplyHeal(int amount);
    void Reset() { _currentHealth = _maxHealth; }
    void SetMaxHealth(int maxHealth) { _maxHealth = maxHealth; }
    bool IsDead() const { return _currentHealth <= 0; }
    float Percent() const {
        return static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth);
    }
    int CurrentHealth() const { return _currentHealth; }
    int MaxHealth() const { return _maxHealth; }

    // Self-healing: present, though no receiver switches it on.
    void SetSelfHealData(int healHPPercent, float healRate, float healDelay);
    // The amount to heal now (the caller applies it with ApplyHeal).
    int SelfHeal();
    // The owner's own attacks postpone healing.
    void AttackListner();

    engine::Event<int, int> OnHealthChanged;  // previous, current
    engine::Event<float> OnHealthProgress;    // current / max

private:
    void Changed(int previous);

    int _currentHealth = 0;
    int _maxHealth = 0;
    float _lastDamageTime = 0.0f;
    int _healHPPercent = 0;
    float _healRate = 0.0f;
    float _healDelay = 0.0f;
    float _currentTime = 0.0f;
};

}  // namespace game
