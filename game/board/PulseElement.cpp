/*
 * Runs the pulse nodes: sources that start a pulse on a timer, and extenders that pass it on.
 * OnUpdate counts a source down and starts BounceAnimation, which after a delay has the board
 * trigger the neighbours; an extender reached that way marks itself as taken in PulseListner and
 * starts its own BounceAnimation, so the wave travels node by node. Level picks the table rows for
 * energy, sprite and price, and UpgradePulseNode merges two nodes of equal level. Health and death
 * are handled here too, and a new preparation phase readies the source for the next battle.
 */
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
#include "game/board/BoardContext.h"
#include "game/board/Cell.h"
#include "game/board/ProducerDisplay.h"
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

void PulseElement::Awake() {
    engine::Ref<PulseElement> self(*this);
    if (auto* flow = Service::TryGet<GameFlowService>())
        flow->OnStateChanged.Add(
            [self](GameState n, GameState o) {
                if (PulseElement* p = self.get()) p->StageChangeListner(n, o);
            },
            this);
    if (auto* wallet = Service::TryGet<WalletService>())
        wallet->OnChanged.Add(
            [self](CurrencyType type, int amount) {
                if (PulseElement* p = self.get()) p->CurrencyChangedListner(type, amount);
            },
            this);
}

void PulseElement::OnDestroy() {
    if (auto* flow = Service::TryGet<GameFlowService>()) flow->OnStateChanged.RemoveOwner(this);
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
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
    // Levels count from 1, and table rows are looked up at Level - 1, so a 0 or negative level is
    // raised to 1.
    Level = elementData.level > 1 ? elementData.level : 1;
    _elementInfo = ElementData ? ElementData->Info<PulseElementInfo>() : nullptr;
    if (_elementInfo) {
        IsSource = _elementInfo->IsSource;
        _isConnectedToSource = _elementInfo->IsSource;
        PulseInterval = _elementInfo->PulseInterval;
        // This value counts down, and OnUpdate takes zero or less as not running; a small positive
        // start makes a source pulse almost at once.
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
        } else {
            SetEnergyUpgradeInfo();
        }
    }
    CanDrag = !IsSource;
    _health.emplace(_hp);
    if (healthBar) {
        healthBar.SetHp(_hp);
        healthBar.Hide();
    }
    PlayMergeVfx();
}

void PulseElement::AssignCell(Cell& cell) {
    CellElement::AssignCell(cell);
    if (auto* holder = BounceHolder.get()) {
        // The running punch is completed, not just stopped, so the holder is back at its rest
        // scale before the next punch starts from it.
        engine::Tweens::Kill(*holder, true);
        engine::DOPunchScale(*holder, glm::vec3(upgradeAnimationPunchPower),
                             upgradeAnimationDuration, 10, 1.0f);
    }
}

void PulseElement::PlayMergeVfx() {
    // Pooled, so the burst of every merge goes back to be reused after it has played.
    if (extenderMergeVfxPrefab.empty() || !Service::Has<PoolsService>()) return;
    BattleEffects::PlayPooled(extenderMergeVfxPrefab,
                              transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
}

// More than a query: a source flashes its cell here, and its false then keeps Cell::PulseListner
// from bouncing that cell. An extender refuses once the board has it marked as taken, which stops
// two nodes in range of each other from sending one pulse back and forth.
bool PulseElement::CanPulse() const {
    if (IsSource) {
        if (Cell* cell = CurrentCell.get()) cell->PulseFlashAnimation();
        return false;
    }
    if (Board* board = OwnerBoard(); board && board->HasTakenPulse(*this)) return false;
    return CellElement::CanPulse();
}

// The timer stays at or below zero while the pulse runs, so later frames return at the first test
// until the coroutine sets it again. With an interval of 2 and a bounce duration of 0.5 it
// restarts at 1.5.
void PulseElement::OnUpdate(float deltaTime) {
    if (!IsSource || _currentTimeEscaped <= 0.0f) return;
    _currentTimeEscaped -= deltaTime;
    if (_currentTimeEscaped > 0.0f) return;
    Board* board = OwnerBoard();
    if (board) board->StartPulseCycle();
    // A source refuses pulses in CanPulse, so its cell's bounce has to be started here.
    if (Cell* cell = CurrentCell.get()) cell->BounceAnimation();
    // The reference is a parameter because parameters are copied into the coroutine's frame; a
    // capture would be gone with the temporary lambda once this statement ends.
    engine::Forget([](engine::Ref<PulseElement> self) -> engine::Task<> {
        co_await self->BounceAnimation();
        // The board may have gone while the pulse ran; then nothing is left to time.
        if (PulseElement* p = self.get())
            p->_currentTimeEscaped =
                p->PulseInterval - BoardContext::Settings()->PulseBounceDuration;
    }(engine::Ref<PulseElement>(*this)));
}

void PulseElement::PulseListner(int amount) {
    (void)amount;  // an extender sends on its own energy
    if (IsSource) return;
    // Marked before the bounce, whose delay leaves time for a second neighbour's pulse to arrive;
    // CanPulse must already refuse that one.
    if (Board* board = OwnerBoard()) board->MarkPulseTaken(*this);
    engine::Forget(BounceAnimation());
}

engine::Task<> PulseElement::BounceAnimation() {
    engine::Ref<PulseElement> self(*this);
    engine::CancellationToken token = destroyCancellationToken();
    const auto config = BoardContext::Settings();
    if (auto* holder = BounceHolder.get()) engine::Tweens::Kill(*holder, true);
    // Outside gameplay this stays 0, so pulses still animate and spread but carry no energy. In
    // battle an extender sends energy only after a source has pulsed, so a wave begun in
    // preparation and still under way brings none.
    int energy = 0;
    if (BoardContext::State() == GameState::Gameplay && Service::Has<BattleService>()) {
        auto& battle = Service::BattleService();
        if (IsSource) {
            battle.SetFirstPulseAfterBattleStart(true);
            energy = EnergyAmount;
        } else if (battle.FirstPulseAfterBattleStart()) {
            energy = EnergyAmount;
        }
    }
    if (auto* particles = _pulseParticles.get()) particles->Play();
    if (auto* animator = _animator.get()) animator->SetTrigger("JUMP");
    if (auto* holder = BounceHolder.get())
        engine::DOLocalJump(*holder, holder->localPosition(), config->PulseBounceY, 1,
                            config->PulseBounceDuration)
            .SetEase(config->PulseBounceEase);
    const int ms = static_cast<int>(config->NeighbourPulseDelay * 1000.0f);
    // The energy was settled before this wait, so a merge or phase change during it does not alter
    // what is sent. The board and cell are read after it, so the pulse leaves from where the node
    // stands by then.
    co_await engine::Delay(ms, engine::DelayType::DeltaTime, token);
    // A node destroyed with its board during the wait sends nothing on.
    PulseElement* p = self.get();
    if (!p) co_return;
    Board* board = p->OwnerBoard();
    Cell* cell = p->CurrentCell.get();
    if (board && cell) engine::Forget(board->TriggerNeighbours(*cell, energy));
}

// An extender takes over the interval of the source that reaches it and gets 0 when cut off.
// Producer rates divide energy by this interval, and 0 gives a rate of 0.
void PulseElement::SetConnectedToSource(bool isConnected, float pulseInterval) {
    _isConnectedToSource = isConnected;
    if (auto* v = connectedVisual.get()) v->SetActive(isConnected);
    if (auto* v = noConnectedVisual.get()) v->SetActive(!isConnected);
    PulseInterval = pulseInterval;
}

// Connection spreads outwards from a source. Where two sources reach the same extender, the one
// checked last leaves its interval there.
void PulseElement::CheckForExtenderConnection() {
    if (!IsSource) return;
    Board* board = OwnerBoard();
    Cell* cell = CurrentCell.get();
    if (!board || !cell) return;
    for (PulseElement* extender : board->FindAllReachableExtenders(*cell)) {
        extender->SetConnectedToSource(true, PulseInterval);
        board->AddConnectedExtender(*extender);
    }
}

// Relies on the sources having recorded their reachable extenders on the board beforehand; an
// extender missing from that record counts as cut off.
void PulseElement::BoardChangedListner() {
    if (IsSource) return;
    if (Board* board = OwnerBoard(); board && board->IsConnectedExtender(*this)) return;
    SetConnectedToSource(false, 0.0f);
}

// Row 0 belongs to level 1, and the value is rounded down: 2.7 gives 2 energy. A level beyond the
// table keeps the energy it had.
void PulseElement::SetEnergyFromLevel() {
    if (!_elementInfo) return;
    const auto& rows = _elementInfo->PulseUpgrade;
    if (Level - 1 < static_cast<int>(rows.size()))
        EnergyAmount = static_cast<int>(
            std::floor(rows[static_cast<size_t>(Level - 1)].InputAmountMultiplier));
    if (auto* text = levelText.get()) text->SetText(std::to_string(EnergyAmount));
    if (auto* holder = uiHolder.get()) holder->SetActive(Level > 1);
}

// The sprite comes from the current level's row and the price from the next one: rows 0 and 1 at
// level 1. With three rows, level 3 has no next, so the cost is 0 and the maximum text replaces
// "MERGE". Call it after each level change, as CanUpgrade and UpgradePulseNode use the UpgradeCost
// stored here.
void PulseElement::SetEnergyUpgradeInfo() {
    if (!_elementInfo) return;
    const auto& rows = _elementInfo->PulseUpgrade;
    if (Level >= 1 && Level - 1 < static_cast<int>(rows.size()))
        if (auto* v = visual.get())
            if (!rows[static_cast<size_t>(Level - 1)].BuildingSprite.empty())
                v->SetSprite(rows[static_cast<size_t>(Level - 1)].BuildingSprite);
    const bool hasNext = Level >= 0 && Level < static_cast<int>(rows.size());
    UpgradeCost = hasNext ? rows[static_cast<size_t>(Level)].UpgradeCost : 0;
    if (auto* text = upgradeInfoText.get())
        text->SetText(hasNext ? std::string("MERGE")
                              : fmt::format(fmt::runtime(maxUpgradeInfo), EnergyAmount));
    UpdateCostInfo(_elementInfo->UpgradeCurrencyType, UpgradeCost);
}

void PulseElement::UpdateCostInfo(CurrencyType currencyType, int cost) {
    if (IsSource || BoardContext::State() != GameState::Prepare) return;
    ProducerDisplay::WritePrice(costText.get(), currencyType, cost);
}

void PulseElement::CurrencyChangedListner(CurrencyType currencyType, int amount) {
    (void)currencyType;
    (void)amount;
    Cell* cell = CurrentCell.get();
    if (IsSource || !_elementInfo || !cell || cell->IsLocked) return;
    UpdateCostInfo(_elementInfo->UpgradeCurrencyType, UpgradeCost);
}

bool PulseElement::CanUpgrade() const {
    if (!_elementInfo || Level >= static_cast<int>(_elementInfo->PulseUpgrade.size())) return false;
    auto* wallet = Service::TryGet<WalletService>();
    return wallet && wallet->CanSpend(_elementInfo->UpgradeCurrencyType, UpgradeCost);
}

// This node absorbs the other and rises one level: two of level 2 leave one of level 3. TrySpend
// is the last test, so a refused merge costs nothing and changes neither node.
bool PulseElement::UpgradePulseNode(PulseElement& other) {
    if (&other == this || !_elementInfo ||
        Level >= static_cast<int>(_elementInfo->PulseUpgrade.size()) || Level != other.Level)
        return false;
    auto* wallet = Service::TryGet<WalletService>();
    if (!wallet || !wallet->TrySpend(_elementInfo->UpgradeCurrencyType, UpgradeCost)) return false;
    // A lifted node still names its old cell, which may hold another element by now; the
    // comparison keeps that one in place.
    if (Cell* cell = other.CurrentCell.get(); cell && cell->CellElement.get() == &other)
        cell->RemoveElement();
    // Off the board for good (a lifted node keeps its cell to go back to; this one never goes
    // back), so a bounce of it still waiting sends nothing from the cell it left.
    other.CurrentCell = nullptr;
    other.gameObject().SetActive(false);
    if (auto* v = visual.get()) {
        // Completed, so a punch cut short leaves the sprite at its rest scale for the next one.
        engine::Tweens::Kill(v->transform(), true);
        PlayMergeVfx();
        engine::DOPunchScale(v->transform(), _elementInfo->PunchScale,
                             _elementInfo->PunchScaleDuration, 1, 0.0f)
            .SetEase(_elementInfo->ScaleEase);
    } else {
        PlayMergeVfx();
    }
    Flash();
    // The level rises before both refreshes, which read it, and the energy is refreshed first
    // because the maximum text shows it.
    ++Level;
    SetEnergyFromLevel();
    if (auto* holder = uiHolder.get()) holder->SetActive(true);
    SetEnergyUpgradeInfo();
    return true;
}

void PulseElement::ShowUpgradeInfo(bool show) {
    if (auto* info = costInfo.get()) info->SetActive(show);
}

void PulseElement::FlashNeighbours() {
    Cell* cell = CurrentCell.get();
    Board* board = cell ? cell->OwnerBoard.get() : nullptr;
    if (!board) return;
    for (Cell* n : board->CellsInSpiralRing(cell, BoardContext::Settings()->NeighbourRange)) {
        CellElement* e = n->CellElement.get();
        if (!n->IsLocked && e && !dynamic_cast<PulseElement*>(e)) e->Flash();
    }
}

void PulseElement::ShowHealthBar() { healthBar.Show(); }

// Damage is limited to the health left: 30 against 12 deals, reports and returns 12, and a
// negative value deals 0. OnDamageTaken fires before Die, so its listeners hear of the last hit
// before OnDeath.
float PulseElement::ApplyDamage(const DamageData& damage) {
    if (_isDead || _isImmortal || !_health) return 0.0f;
    const int dealt = std::clamp(damage.damageValue, 0, _health->CurrentHealth());
    _health->ApplyDamage(dealt);
    OnDamageTaken.Invoke(*this, static_cast<float>(dealt));
    if (_health->CurrentHealth() < 1) {
        Die();
    } else {
        if (auto* v = visual.get()) {
            const auto config = BoardContext::Settings();
            FlashFX::FlashSprite(*v, config->DamageFlashColor, config->DamageFlashDuration,
                                 _flashTween);
        }
        healthBar.ShowIfHidden();
        healthBar.SetProgress(_health->Percent());
    }
    if (Service::Has<UIService>())
        BattleEffects::ShowDamageNumber(transform(), dealt,
                                        transform().position() + glm::vec3(-0.02f, 0.55f, -0.325f));
    return static_cast<float>(dealt);
}

// Goes through ApplyDamage, so the events and the damage number come as with a normal hit, and an
// immortal node survives.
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
    // Set before OnDeath, so a listener that damages or kills the node again is turned away and
    // the event is not raised twice.
    _isDead = true;
    if (Service::Has<PoolsService>())
        BattleEffects::PlayPooled(BoardContext::Settings()->CrystalDeathVFX,
                                  Transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
    OnDeath.Invoke(*this);
}

// Clearing the flag is what holds extender energy at 0 in the next battle until a source pulses.
// Health is refilled only if the settings ask for it, and a dead source is not revived.
void PulseElement::StageChangeListner(GameState newState, GameState oldState) {
    (void)oldState;
    if (!IsSource || newState != GameState::Prepare) return;
    if (Service::Has<BattleService>())
        Service::BattleService().SetFirstPulseAfterBattleStart(false);
    if (BoardContext::Settings()->ResetSourceHealthOnNextWave && _health && !_isDead) {
        _health->Reset();
        healthBar.Hide();
        healthBar.SetProgress(1.0f);
    }
}

}  // namespace game
