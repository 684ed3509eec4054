/*
 * Carries the castle through its life: Init sets or refills the health, ApplyDamage lowers it, and
 * at zero the coin reward is launched and Die hides the castle and raises OnDeath. The dead flag
 * then blocks damage and healing until a later Init clears it.
 */
#include "game/battle/EnemyCastle.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleService.h"
#include "game/battle/FlashFX.h"
#include "game/battle/Teams.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/platform/FeedbackService.h"
#include "game/ui/FlyingCurrencyObject.h"
#include "game/ui/FlyingCurrencyWindow.h"
#include "game/ui/FlyingPayout.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"

namespace game {

void EnemyCastle::Init(int health) {
    if (!_wasInitialized) {
        _teamId = Teams::Enemy;
        _health.emplace(health);
        if (healthBar) {
            healthBar.SetHp(health);
            healthBar.ApplyStyle(Teams::Enemy);
            healthBar.Hide();
        }
        _wasInitialized = true;
        return;
    }
    // The maximum goes first because Reset copies it into the current health: a castle of 100
    // revived with 150 starts at 150.
    _health->SetMaxHealth(health);
    _health->Reset();
    _isDead = false;
}

void EnemyCastle::SetVisible(bool isVisible) {
    if (auto* v = castleVisual.get()) v->SetActive(isVisible);
}

float EnemyCastle::ApplyDamage(const DamageData& damage) {
    if (_isDead || _isImmortal || !_health) return 0.0f;
    // Clamped to the health left, so the event, the number shown and the return value agree on
    // what was dealt: a hit of 50 on 30 health deals 30, a negative one 0.
    const int dealt = std::clamp(damage.damageValue, 0, _health->CurrentHealth());
    _health->ApplyDamage(dealt);
    OnDamageTaken.Invoke(*this, static_cast<float>(dealt));
    if (_health->CurrentHealth() <= 0) {
        // Launched before Die, whose OnDeath makes the enemy manager declare the win.
        CoinReward();
        Die();
    } else {
        if (auto* f = flashFX.get()) f->Flash();
        healthBar.ShowIfHidden();
        healthBar.SetProgress(_health->Percent());
    }
    // Works after a killing hit too: Die only deactivates the bar, and its position is still read
    // here.
    if (healthBar && healthBar.bar)
        BattleEffects::ShowDamageNumber(healthBar.bar->transform(), dealt,
                                        healthBar.Position() + glm::vec3(0, 0.25f, 0));
    else
        BattleEffects::ShowDamageNumber(Transform(), dealt,
                                        Transform().position() + glm::vec3(0, 0.25f, 0));
    if (Service::Has<FeedbackService>()) Service::Feedbacks().Play(HapticType::Strong);
    return static_cast<float>(dealt);
}

void EnemyCastle::ApplyHeal(int hp) {
    if (_isDead || !_health) return;
    _health->ApplyHeal(hp);
    healthBar.SetProgress(_health->Percent());
}

void EnemyCastle::Die() {
    healthBar.Hide();
    SetVisible(false);
    if (auto* t = tent.get()) t->SetActive(false);
    _isDead = true;
    if (!castleDestroyVfxPrefab.empty())
        engine::Templates::Instantiate(castleDestroyVfxPrefab,
                                       Transform().position() + glm::vec3(0.0f, 0.1f, 0.0f),
                                       glm::quat(1, 0, 0, 0));
    // Raised last, so listeners find the castle already hidden and reporting itself dead.
    OnDeath.Invoke(*this);
}

void EnemyCastle::CoinReward() {
    auto board = ConfigsData::Board();
    const int amount = board ? board->CastleRaidWinCoinAmount : 0;
    // The coin flies from the castle to the gold counter of the level's HUD and pays on landing.
    FlyingPayout::Fly(CurrencyType::Gold, amount, Transform().position(), 0.1f, 0.25f);
}

}  // namespace game
