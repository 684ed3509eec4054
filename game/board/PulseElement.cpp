#include "game/board/PulseElement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleService.h"
#include "game/battle/FlashFX.h"
#include "game/battle/Teams.h"
#include "game/board/Board.h"
#include "game/board/Cell.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/Stats.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/ui/UIService.h"

namespace game {
namespace {

GameState State() {
    return Service::Has<GameFlowService>() ? Service::GameFlow().State : GameState::Preload;
}

}  // namespace

void PulseElement::Awake() {
    if (Service::Has<GameFlowService>()) {
        engine::Ref<PulseElement> self(*this);
        Service::GameFlow().OnStateChanged.Add(
            [self](GameState n, GameState o) {
                if (PulseElement* p = self.get()) p->StageChangeListner(n, o);
            },
            this);
    }
}

void PulseElement::OnDestroy() {
    if (Service::Exists() && Service::Has<GameFlowService>())
        Service::GameFlow().OnStateChanged.RemoveOwner(this);
    if (Board* board = OwnerBoard()) board->OnBoardSetupChanged.RemoveOwner(this);
}

Board* PulseElement::OwnerBoard() const {
    Cell* cell = CurrentCell.get();
    return cell ? cell->OwnerBoard.get() : nullptr;
}

void PulseElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    _isDead = false;
    _teamId = Teams::Player;
    Level = elementData.level > 1 ? elementData.level : 1;
    _elementInfo = ElementData ? ElementData->Info<PulseElementInfo>() : nullptr;
    if (_elementInfo) {
        IsSource = _elementInfo->IsSource;
        _isConnectedToSource = _elementInfo->IsSource;
        PulseInterval = _elementInfo->PulseInterval;
        _currentTimeEscaped = 0.01f;
        SetEnergyFromLevel();
        if (isSource) {
            if (ElementData && Service::Has<UpgradesService>()) {
                _level = Service::Upgrades().GetUpgradeLevel(*ElementData);
                if (_level >= 1) {
                    for (const auto& group : ElementData->Stats)
                        if (group && group->StatType() == std::type_index(typeid(MaxHpValueStat)))
                            if (auto* s =
                                    static_cast<const MaxHpValueStat*>(group->GetByLevel(_level)))
                                _hp = s->Value;
                }
            }
        }
    }
    CanDrag = !IsSource;
    _health.emplace(_hp);
    if (healthBar) {
        healthBar.SetHp(_hp);
        healthBar.Hide();
    }
}

bool PulseElement::CanPulse() const {
    if (IsSource) {
        if (Cell* cell = CurrentCell.get()) cell->PulseFlashAnimation();
        return false;
    }
    if (Board* board = OwnerBoard())
        for (const auto& r : board->TriggeredPulse)
            if (r.get() == this) return false;
    return CellElement::CanPulse();
}

void PulseElement::OnUpdate(float deltaTime) {
    if (!IsSource || _currentTimeEscaped <= 0.0f) return;
    _currentTimeEscaped -= deltaTime;
    if (_currentTimeEscaped > 0.0f) return;
    Board* board = OwnerBoard();
    if (board) board->TriggeredPulse.clear();
    if (Cell* cell = CurrentCell.get()) cell->BounceAnimation();
    engine::Forget([](engine::Ref<PulseElement> self) -> engine::Task<> {
        co_await self->BounceAnimation();
        // The board may have gone while the pulse ran; then nothing is left to time.
        if (PulseElement* p = self.get()) {
            auto config = ConfigsData::Board();
            p->_currentTimeEscaped =
                p->PulseInterval - (config ? config->PulseBounceDuration : 0.2f);
        }
    }(engine::Ref<PulseElement>(*this)));
}

void PulseElement::PulseListner(int amount) {
    (void)amount;  // an extender sends on its own energy
    if (IsSource) return;
    if (Board* board = OwnerBoard()) board->TriggeredPulse.emplace_back(*this);
    engine::Forget(BounceAnimation());
}

engine::Task<> PulseElement::BounceAnimation() {
    engine::Ref<PulseElement> self(*this);
    engine::CancellationToken token = destroyCancellationToken();
    auto config = ConfigsData::Board();
    if (auto* holder = BounceHolder.get()) engine::Tweens::Kill(*holder, true);
    int energy = 0;
    if (State() == GameState::Gameplay && Service::Has<BattleService>()) {
        auto& battle = Service::BattleService();
        if (IsSource) {
            battle.SetFirstPulseAfterBattleStart(true);
            energy = EnergyAmount;
        } else if (battle.FirstPulseAfterBattleStart()) {
            energy = EnergyAmount;
        }
    }
    if (auto* holder = BounceHolder.get()) {
        engine::DOLocalJump(*holder, holder->localPosition(), config ? config->PulseBounceY : 0.2f,
                            1, config ? config->PulseBounceDuration : 0.2f)
            .SetEase(config ? config->PulseBounceEase : engine::Ease::OutBounce);
    }
    const int ms = static_cast<int>((config ? config->NeighbourPulseDelay : 0.5f) * 1000.0f);
    co_await engine::Delay(ms, engine::DelayType::DeltaTime, token);
    // A node destroyed with its board during the wait sends nothing on.
    PulseElement* p = self.get();
    if (!p) co_return;
    Board* board = p->OwnerBoard();
    Cell* cell = p->CurrentCell.get();
    if (board && cell) engine::Forget(board->TriggerNeighbours(*cell, energy));
}

void PulseElement::SetConnectedToSource(bool isConnected, float pulseInterval) {
    _isConnectedToSource = isConnected;
    if (auto* v = connectedVisual.get()) v->SetActive(isConnected);
    if (auto* v = noConnectedVisual.get()) v->SetActive(!isConnected);
    PulseInterval = pulseInterval;
}

void PulseElement::CheckForExtenderConnection() {
    if (!IsSource) return;
    Board* board = OwnerBoard();
    Cell* cell = CurrentCell.get();
    if (!board || !cell) return;
    for (PulseElement* extender : board->FindAllReachableExtenders(*cell)) {
        extender->SetConnectedToSource(true, PulseInterval);
        board->ConnectedPusleExtender.emplace_back(*extender);
    }
}

void PulseElement::BoardChangedListner() {
    if (IsSource) return;
    if (Board* board = OwnerBoard())
        for (const auto& r : board->ConnectedPusleExtender)
            if (r.get() == this) return;
    SetConnectedToSource(false, 0.0f);
}

void PulseElement::SetEnergyFromLevel() {
    if (!_elementInfo) return;
    const auto& rows = _elementInfo->PulseUpgrade;
    if (Level - 1 < static_cast<int>(rows.size()))
        EnergyAmount = static_cast<int>(
            std::floor(rows[static_cast<size_t>(Level - 1)].InputAmountMultiplier));
    UpgradeCost =
        Level < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(Level)].UpgradeCost : 0;
    if (auto* text = levelText.get()) text->SetText(std::to_string(EnergyAmount));
    if (auto* holder = uiHolder.get()) holder->SetActive(Level > 1);
    if (!IsSource && Level - 1 < static_cast<int>(rows.size()))
        if (auto* v = visual.get())
            if (!rows[static_cast<size_t>(Level - 1)].BuildingSprite.empty())
                v->SetSprite(rows[static_cast<size_t>(Level - 1)].BuildingSprite);
}

bool PulseElement::CanUpgradeNode() const {
    if (!_elementInfo || Level >= static_cast<int>(_elementInfo->PulseUpgrade.size())) return false;
    auto* wallet = Service::TryGet<WalletService>();
    return wallet && wallet->CanSpend(_elementInfo->UpgradeCurrencyType, UpgradeCost);
}

bool PulseElement::UpgradePulseNode(PulseElement& other) {
    if (&other == this || !_elementInfo ||
        Level >= static_cast<int>(_elementInfo->PulseUpgrade.size()) || Level != other.Level)
        return false;
    auto* wallet = Service::TryGet<WalletService>();
    if (!wallet || !wallet->TrySpend(_elementInfo->UpgradeCurrencyType, UpgradeCost)) return false;
    if (Cell* cell = other.CurrentCell.get(); cell && cell->CellElement.get() == &other)
        cell->RemoveElement();
    other.gameObject().SetActive(false);
    Flash();
    ++Level;
    SetEnergyFromLevel();
    if (auto* holder = uiHolder.get()) holder->SetActive(true);
    return true;
}

void PulseElement::ShowUpgradeInfo(bool show) {
    if (auto* info = costInfo.get()) info->SetActive(show);
}

void PulseElement::FlashNeighbours() {
    Cell* cell = CurrentCell.get();
    Board* board = cell ? cell->OwnerBoard.get() : nullptr;
    if (!board) return;
    for (Cell* n : board->CellsInSpiralRing(cell, 1)) {
        CellElement* e = n->CellElement.get();
        if (!n->IsLocked && e && !dynamic_cast<PulseElement*>(e)) e->Flash();
    }
}

void PulseElement::ShowHealthBar() { healthBar.Show(); }

float PulseElement::ApplyDamage(const DamageData& damage) {
    if (_isDead || _isImmortal || !_health) return 0.0f;
    const int dealt = std::clamp(damage.damageValue, 0, _health->CurrentHealth());
    _health->ApplyDamage(dealt);
    OnDamageTaken.Invoke(*this, static_cast<float>(dealt));
    if (_health->CurrentHealth() < 1) {
        Die();
    } else {
        if (auto* v = visual.get()) {
            auto config = ConfigsData::Board();
            FlashFX::FlashSprite(*v, config ? config->DamageFlashColor : engine::Color(1, 1, 1, 1),
                                 config ? config->DamageFlashDuration : 0.2f, _flashTween);
        }
        healthBar.ShowIfHidden();
        healthBar.SetProgress(_health->Percent());
    }
    if (Service::Has<UIService>())
        BattleEffects::ShowDamageNumber(transform(), dealt,
                                        transform().position() + glm::vec3(-0.02f, 0.55f, -0.325f));
    return static_cast<float>(dealt);
}

void PulseElement::Kill() {
    if (_health) ApplyDamage(DamageData(_health->CurrentHealth(), glm::vec3(0.0f), nullptr));
}

void PulseElement::ApplyHeal(int hp) {
    if (_isDead || !_health) return;
    _health->ApplyHeal(hp);
    healthBar.SetProgress(_health->Percent());
}

void PulseElement::Die() {
    if (_isDead) return;
    healthBar.Hide();
    gameObject().SetActive(false);
    _isDead = true;
    auto config = ConfigsData::Board();
    if (config && Service::Has<PoolsService>())
        BattleEffects::PlayPooled(config->CrystalDeathVFX,
                                  Transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
    OnDeath.Invoke(*this);
}

void PulseElement::StageChangeListner(GameState newState, GameState oldState) {
    (void)oldState;
    if (!IsSource || newState != GameState::Prepare) return;
    if (Service::Has<BattleService>())
        Service::BattleService().SetFirstPulseAfterBattleStart(false);
    auto config = ConfigsData::Board();
    if (config && config->ResetSourceHealthOnNextWave && _health && !_isDead) {
        _health->Reset();
        healthBar.Hide();
        healthBar.SetProgress(1.0f);
    }
}

}  // namespace game
