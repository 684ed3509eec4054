/*
 * Turns a troop definition and a level into fighting stats and health, then carries the troop
 * through hits, healing, and death or despawn. Init must come before the first hit, because damage
 * and healing do nothing until it has created the health. A hit loses the armour first, takes
 * health, tells the damage listeners, then either ends in Die or updates the bar. Die and Despawn
 * exclude each other, and both drop the listeners.
 */
#include "game/battle/BaseActor.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/TroopsConfigSO.h"
#include "game/core/ConfigsData.h"
#include "game/economy/ActorData.h"
#include "game/economy/Stats.h"

namespace game {
namespace {

// The exact type match is what makes the static_cast valid; a group of another type gives null
// without being asked for a level.
template <typename StatT>
const StatT* StatAt(const IStatGroup& group, int level) {
    if (group.StatType() != std::type_index(typeid(StatT))) return nullptr;
    return static_cast<const StatT*>(group.GetByLevel(level));
}

}  // namespace

void BaseActor::Init(std::shared_ptr<const ActorData> actorData, int teamId, int level) {
    Data = std::move(actorData);
    Level = level;
    _teamId = teamId;
    _projectilePrefab = Data ? Data->ProjectileBase : std::string();
    ActorStats = game::ActorStats{};
    // Must run before the health is created, which starts from the Health stat found here; without
    // data that is 0.
    GetStatsFromUpgradeData();
    _health.emplace(ActorStats.Health);
    // A troop's death is watched by every enemy chasing it; a crowd of them fits from the start.
    OnDeath.Reserve(kDeathWatchers);
    if (healthBar) {
        healthBar.SetHp(_health->MaxHealth());
        healthBar.ApplyStyle(teamId);
        healthBar.Hide();
    }
}

// Everything is zeroed first, so a kind missing from the data reads 0 and not a value from an
// earlier level; attack speed loses its default of 1 too. If two groups share a kind, the later
// one with a value wins.
void BaseActor::GetStatsFromUpgradeData() {
    ActorStats.Actor = this;
    ActorStats.Health = 0;
    ActorStats.Damage = 0;
    ActorStats.Range = 0.0f;
    ActorStats.AttackSpeed = 0.0f;
    ActorStats.DodgeChance = 0.0f;
    ActorStats.MoveSpeed = 0.0f;
    ActorStats.Armor = 0;
    if (!Data) return;
    for (const auto& group : Data->Stats) {
        if (!group) continue;
        const IStatGroup& g = *group;
        const std::type_index kind = g.StatType();
        // Only the seven fighting kinds; asking another kind for a level would log for nothing.
        if (kind == typeid(DamageValueStat)) {
            if (auto* s = StatAt<DamageValueStat>(g, Level)) ActorStats.Damage = s->Value;
        } else if (kind == typeid(MaxHpValueStat)) {
            if (auto* s = StatAt<MaxHpValueStat>(g, Level)) ActorStats.Health = s->Value;
        } else if (kind == typeid(RangeValueStat)) {
            if (auto* s = StatAt<RangeValueStat>(g, Level)) ActorStats.Range = s->Value;
        } else if (kind == typeid(AttackSpeedStat)) {
            if (auto* s = StatAt<AttackSpeedStat>(g, Level)) ActorStats.AttackSpeed = s->Value;
        } else if (kind == typeid(DodgeValueStat)) {
            if (auto* s = StatAt<DodgeValueStat>(g, Level)) ActorStats.DodgeChance = s->Value;
        } else if (kind == typeid(ArmorStat)) {
            if (auto* s = StatAt<ArmorStat>(g, Level)) ActorStats.Armor = s->Value;
        } else if (kind == typeid(MoveSpeedStat)) {
            if (auto* s = StatAt<MoveSpeedStat>(g, Level)) ActorStats.MoveSpeed = s->Value;
        }
    }
}

void BaseActor::OnSpawn() {
    engine::Transform& t = transform();
    // Read before the scale is set to zero, or the tween would end at zero.
    const glm::vec3 scale = t.localScale();
    t.SetLocalScale(glm::vec3(0.0f));
    engine::DOScale(t, scale, 0.5f).SetEase(engine::Ease::OutBounce);
}

// Returns the health really removed, not the size of the blow. With 10 damage, 3 armour and 5
// health left, 7 gets through, 5 is dealt and the troop dies; 3 damage against 3 armour returns 0
// and tells nobody.
float BaseActor::ApplyDamage(const DamageData& damage) {
    if (!IsAvailable() || _isImmortal || !_health) return 0.0f;
    const int value = damage.damageValue - ActorStats.Armor;
    if (value <= 0) return 0.0f;
    const int dealt = std::min(value, _health->CurrentHealth());
    _health->ApplyDamage(dealt);
    // Listeners hear of the killing blow too, because this runs before Die clears them.
    OnDamageTaken.Invoke(*this, static_cast<float>(dealt));
    if (_health->CurrentHealth() < 1) {
        Die();
    } else {
        FlashFx();
        healthBar.ShowIfHidden();
        healthBar.SetProgress(_health->Percent());
        auto config = ConfigsData::TroopsConfig();
        if (config && !config->TroopHitVfxPrefab.empty())
            BattleEffects::PlayPooled(config->TroopHitVfxPrefab,
                                      transform().position() + glm::vec3(0.0f, 0.25f, 0.0f),
                                      transform().parent());
    }
    const glm::vec3 at =
        (healthBar ? healthBar.Position() : transform().position()) + glm::vec3(0.0f, 0.25f, 0.0f);
    BattleEffects::ShowDamageNumber(transform(), dealt, at);
    return static_cast<float>(dealt);
}

void BaseActor::Kill() {
    if (_health) ApplyDamage(DamageData(_health->CurrentHealth(), glm::vec3(0.0f), nullptr));
}

void BaseActor::ApplyHeal(int hp) {
    if (!IsAvailable() || !_health) return;
    _health->ApplyHeal(hp);
    healthBar.SetProgress(_health->Percent());
}

void BaseActor::DeathFx() {
    auto config = ConfigsData::TroopsConfig();
    if (config)
        BattleEffects::PlayPooled(config->DeathVFX,
                                  transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
}

void BaseActor::Die() {
    // One death only: a second killing blow in the same frame, or a death after the wave has
    // despawned the troop, must not play the effect or tell the watchers again.
    if (_isDead || _isDespawned) return;
    // Set before the steps below, so that a call from them back into Die, Despawn or ApplyDamage
    // returns at once.
    _isDead = true;
    healthBar.Hide();
    DeathFx();
    LeaveFight();
    gameObject().SetActive(false);
    OnDeath.Invoke(*this);
    // Cleared only after the call, so the watchers still hear of this death.
    OnDeath.Clear();
    OnDamageTaken.Clear();
}

void BaseActor::Despawn() {
    if (_isDead || _isDespawned) return;
    _isDespawned = true;
    DeathFx();
    LeaveFight();
    gameObject().SetActive(false);
    // Nobody hears of this troop again: its watchers drop it on their own next look.
    OnDeath.Clear();
    OnDamageTaken.Clear();
}

}  // namespace game
