#include "game/battle/EnemyCastle.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/FlashFX.h"
#include "game/battle/Teams.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/battle/BattleService.h"
#include "game/economy/WalletConfig.h"
#include "game/platform/FeedbackService.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/ui/FlyingCurrencyObject.h"
#include "game/ui/FlyingCurrencyWindow.h"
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
    _health->SetMaxHealth(health);
    _health->Reset();
    _isDead = false;
}

void EnemyCastle::SetVisible(bool isVisible) {
    if (auto* v = castleVisual.get()) v->SetActive(isVisible);
}

float EnemyCastle::ApplyDamage(const DamageData& damage) {
    if (_isDead || _isImmortal || !_health) return 0.0f;
    const int dealt = std::clamp(damage.damageValue, 0, _health->CurrentHealth());
    _health->ApplyDamage(dealt);
    OnDamageTaken.Invoke(*this, static_cast<float>(dealt));
    if (_health->CurrentHealth() <= 0) {
        CoinReward();
        Die();
    } else {
        if (auto* f = flashFX.get()) f->Flash();
        healthBar.ShowIfHidden();
        healthBar.SetProgress(_health->Percent());
    }
    if (healthBar && healthBar.bar)
        BattleEffects::ShowDamageNumber(healthBar.bar->transform(), dealt, healthBar.Position() + glm::vec3(0, 0.25f, 0));
    else
        BattleEffects::ShowDamageNumber(Transform(), dealt, Transform().position() + glm::vec3(0, 0.25f, 0));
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
        engine::Templates::Instantiate(castleDestroyVfxPrefab, Transform().position() + glm::vec3(0.0f, 0.1f, 0.0f),
                                       glm::quat(1, 0, 0, 0));
    OnDeath.Invoke(*this);
}

void EnemyCastle::CoinReward() {
    auto board = ConfigsData::Board();
    const int amount = board ? board->CastleRaidWinCoinAmount : 0;
    auto pay = [amount] { Service::Wallet().Add(CurrencyType::Gold, amount); };
    auto wallet = ConfigsData::Wallet();
    const CurrencyData* gold = wallet ? wallet->GetCurrencyData(CurrencyType::Gold) : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!gold || !engine::Templates::Has(gold->FlyingPrefab) || !camera) {
        pay();
        return;
    }
    auto& ui = Service::UI();
    // The coin flies to the gold counter of the level's HUD (handed to the battle service from above).
    auto& battle = Service::BattleService();
    engine::RectTransform* target = battle.FlyingCurrencyTarget
                                        ? battle.FlyingCurrencyTarget(CurrencyType::Gold)
                                        : ui.TryGetWindow<ResourcesWindow>().GetFlyingCurrencyTarget(CurrencyType::Gold);
    if (!target) {
        pay();
        return;
    }
    FlyingCurrencyWindow& window = ui.CreateWindow<FlyingCurrencyWindow>(WindowGroup::Default);
    engine::Ref<engine::GameObject> coin = engine::Instantiate(gold->FlyingPrefab, &window.transform());
    auto* flying = coin ? coin->GetComponent<FlyingCurrencyObject>() : nullptr;
    if (!flying) {
        pay();
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(Transform().position());
    const glm::vec3 to = target->position();
    flying->Play(glm::vec2(screen), glm::vec2(to), 0.1f, pay, 0.25f);
}

}  // namespace game
