/*
 * Turns the pulses that reach a building into troops or projectiles during a wave, and lets the
 * player upgrade it between waves. Initialize reads the level's data and subscribes to board, game
 * state, wallet and touch events; each pulse then adds charge, and a full charge triggers one
 * spawn or shot. ApplyLevel derives costs and texts from Level, so it has to run after every
 * change of the level. Cell lock and game state decide which displays show. Callbacks are
 * registered with the building as owner and removed by Unsubscribe.
 */
#include "game/board/BuildingElement.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattleService.h"
#include "game/battle/ProjectileBase.h"
#include "game/battle/TroopActor.h"
#include "game/board/Board.h"
#include "game/board/BoardContext.h"
#include "game/board/BoardService.h"
#include "game/board/Cell.h"
#include "game/board/ProducerDisplay.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/ActorData.h"
#include "game/economy/Stats.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/input/TouchService.h"
#include "game/ui/UIService.h"

namespace game {
namespace {
// The speed factor shown in the upgrade texts for a board level.
std::string SpeedText(int level) { return fmt::format("{0}", 1.0 + level * 0.5); }

// Asks the engine directly when no UIService is registered, so the check also works without the
// game's UI.
bool PointerOverUi() {
    auto* ui = Service::TryGet<UIService>();
    return ui ? ui->IsPointerOverUI() : engine::IsPointerOverUI();
}
}  // namespace

// Levels count from 0, so with three rows levels 0 and 1 can be upgraded and 2 is the top. Without
// data or rows the limit is -1 and a building at level 0 counts as finished, which keeps the
// upgrade code away from missing rows.
bool BuildingElement::IsMaxLevel() const {
    const int rows = _buildingInfo ? static_cast<int>(_buildingInfo->BuildingUpgrade.size()) : 0;
    return Level >= rows - 1;
}

// Returns null for a target that is gone or, if it is an actor, no longer available. Code that
// wants to shoot should ask here and not read _currentTarget, which may still hold a despawned
// enemy.
IDamageReceiver* BuildingElement::CurrentTarget() const {
    IDamageReceiver* target = _currentTarget.get();
    // A wave that ends despawns its enemies without a death: they are gone all the same.
    if (const auto* actor = dynamic_cast<const BaseActor*>(target); actor && !actor->IsAvailable())
        return nullptr;
    return target;
}

// Reads the stored reference and not CurrentTarget, so a despawned enemy loses its death callback
// too. Otherwise it could still call this building when it is used again.
void BuildingElement::DropTarget() {
    if (IDamageReceiver* target = _currentTarget.get()) target->RemoveOnDeath(this);
    _currentTarget = nullptr;
}

void BuildingElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    Level = elementData.level;
    _buildingInfo = ElementData ? ElementData->Info<BuildingElementInfo>() : nullptr;
    if (_buildingInfo) {
        // A level from an edited save or layout must name one of the upgrade rows.
        const int rows = static_cast<int>(_buildingInfo->BuildingUpgrade.size());
        // Stays at 0 even when there are no rows, so the clamp below has a valid range. With three
        // rows, a saved level of 7 becomes 2.
        const int top = std::max(0, rows - 1);
        if (Level < 0 || Level > top) {
            engine::Debug::LogWarning(fmt::format(
                "{0} cannot be at level {1}: it has levels 0 to {2}; it is placed at level {3}.",
                ElementData->name, Level, top, std::clamp(Level, 0, top)));
            Level = std::clamp(Level, 0, top);
        }
        // Needs the clamped level, as it reads the row after the current one for the price.
        ApplyLevel();
        // Decides what a full charge does: with troop data the building spawns troops, otherwise
        // it shoots.
        _troopCreatorBuilding = _buildingInfo->TroopData != nullptr;
        if (auto* upgrades = Service::TryGet<UpgradesService>())
            _statslevel = upgrades->GetUpgradeLevel(*ElementData);
        // Runs only from shop level 1 up; below that _statAmount keeps its value. The type check
        // is what makes the cast to DamageValueStat valid, and if several groups match, the last
        // one wins.
        if (_statslevel >= 1)
            for (const auto& group : ElementData->Stats)
                if (group && group->StatType() == std::type_index(typeid(DamageValueStat)))
                    if (auto* stat =
                            static_cast<const DamageValueStat*>(group->GetByLevel(_statslevel)))
                        _statAmount = stat->Value;
    }
    // A repeated Initialize must not subscribe twice. The flag is set even if a service or the
    // board was absent, so they have to exist before the first call.
    if (!_subscribed) {
        // The callbacks hold this reference and test it on each call, so a late event does nothing
        // once the building is gone.
        engine::Ref<BuildingElement> self(*this);
        if (auto* boards = Service::TryGet<BoardService>())
            if (Board* board = boards->GetBoard())
                board->OnBoardSetupChanged.Add(
                    [self] {
                        if (auto* b = self.get()) b->BoardChangedListner();
                    },
                    this);
        if (auto* flow = Service::TryGet<GameFlowService>())
            flow->OnStateChanged.Add(
                [self](GameState n, GameState o) {
                    if (auto* b = self.get()) b->StageChangeListner(n, o);
                },
                this);
        if (auto* wallet = Service::TryGet<WalletService>())
            wallet->OnChanged.Add(
                [self](CurrencyType type, int amount) {
                    if (auto* b = self.get()) b->CurrencyChangedListner(type, amount);
                },
                this);
        if (auto* touch = Service::TryGet<TouchService>())
            touch->OnTouchBegin.Add(
                [self](glm::vec3 p) {
                    if (auto* b = self.get()) b->TouchListner(p);
                },
                this);
        if (auto* button = upgradeButton.get())
            button->onClick.AddListener([self] {
                if (auto* b = self.get()) b->UpgradeButtonListner();
            });
        _subscribed = true;
    }
    // Events report only later changes, so the current state is applied by hand. A building placed
    // in the middle of Prepare gets its labels this way.
    StageChangeListner(BoardContext::State(), GameState::Preload);
}

// Requires _buildingInfo to be set; both callers check it first.
void BuildingElement::ApplyLevel() {
    const auto& rows = _buildingInfo->BuildingUpgrade;
    CanUpgrade = !IsMaxLevel();
    // The cost follows the level, however the building came to it: placed, restored or upgraded.
    const float multiplier = Level >= 0 && Level < static_cast<int>(rows.size())
                                 ? rows[static_cast<size_t>(Level)].InputAmountMultiplier
                                 : 1.0f;
    // With a PulseAmount of 10 and a multiplier of 0.5, the building fires for every 5 units of
    // pulse.
    _totalPulseCost = multiplier * static_cast<float>(_buildingInfo->PulseAmount);
    if (IsMaxLevel()) {
        _upgradeCost = 0;
        if (auto* t = upgradeInfoText.get())
            t->SetText(fmt::format(fmt::runtime(maxUpgradeInfo), "MAX"));
        if (auto* b = upgradeButton.get()) b->gameObject().SetActive(false);
    } else {
        // A row holds the price for reaching its level, so a building at level 0 pays the price in
        // row 1. The branch guarantees that this row exists.
        _upgradeCost = rows[static_cast<size_t>(Level + 1)].UpgradeCost;
        // The template text is known only at run time, hence fmt::runtime. At level 0 its two
        // values are 1 and 1.5.
        if (auto* t = upgradeInfoText.get())
            t->SetText(
                fmt::format(fmt::runtime(upgradeInfo), SpeedText(Level), SpeedText(Level + 1)));
        if (auto* b = upgradeButton.get()) b->gameObject().SetActive(true);
    }
    // Players see levels from 1, so level 0 reads L1.
    if (auto* t = levelText.get()) t->SetText(fmt::format("L{0}", Level + 1));
    if (Level >= 0 && Level < static_cast<int>(rows.size()) &&
        !rows[static_cast<size_t>(Level)].BuildingSprite.empty())
        if (auto* v = visual.get()) v->SetSprite(rows[static_cast<size_t>(Level)].BuildingSprite);
}

void BuildingElement::AssignCell(Cell& cell) {
    CellElement::AssignCell(cell);
    ShowHideInfo();
}

// Unlocking refreshes what depends on the lock. The rate is calculated before the visual state,
// which reads it.
void BuildingElement::UnlockElement(bool unlock) {
    CellElement::UnlockElement(unlock);
    if (!unlock) return;
    ShowHideInfo();
    CalculatePulseAttackAmount();
    HandleVisualState();
}

// Only opens the panel; the purchase happens in UpgradeButtonListner.
void BuildingElement::UpgradeElement() {
    if (auto* panel = costInfo.get()) panel->SetActive(true);
}

// Adds the pulse to the charge and fires at most once per call, carrying the rest over. With a
// cost of 10 and a charge of 8, a pulse of 5 makes 13, fires, and leaves 3, so the bar restarts at
// 0.3.
void BuildingElement::PulseListner(int amount) {
    _currentPulseAmount += static_cast<float>(amount);
    if (_currentPulseAmount < _totalPulseCost) {
        ProducerDisplay::AnimateProgress(fillImage.get(), _progressBarTween,
                                         _currentPulseAmount / _totalPulseCost);
        return;
    }
    if (_troopCreatorBuilding) {
        SpawnTroop();
    } else {
        // The building stays with one enemy until it is gone and only then looks for the nearest.
        if (!CurrentTarget()) {
            // A target the wave despawned is forgotten before the next one is chosen.
            DropTarget();
            if (auto* battle = Service::TryGet<BattleService>())
                if (IDamageReceiver* enemy = battle->FindNearestEnemy(TeamId(), transform())) {
                    _currentTarget = engine::Ref<IDamageReceiver>(enemy);
                    engine::Ref<BuildingElement> self(*this);
                    // The building is passed as owner so that DropTarget can remove exactly this
                    // callback.
                    enemy->AddOnDeath(
                        [self](IDamageReceiver& dead) {
                            if (auto* b = self.get()) b->TargetDeadListner(dead);
                        },
                        this);
                }
        }
        // Asked again because the search may have found nobody. The charge is spent either way.
        if (CurrentTarget()) SpawnProjectile();
    }
    _currentPulseAmount -= _totalPulseCost;
    OnTriggerEffect.Invoke();
    // A cost of 0 is possible if the data says so, and the check avoids dividing by it.
    const float remainder = _totalPulseCost > 0.0f ? _currentPulseAmount / _totalPulseCost : 0.0f;
    ProducerDisplay::AnimateCompletion(fillImage.get(), _progressBarTween, remainder);
}

// Does nothing outside Gameplay or without troop data. The order matters: the troop gets its data
// and its position before OnSpawn runs and it joins the battle.
void BuildingElement::SpawnTroop() {
    if (BoardContext::State() != GameState::Gameplay || !_buildingInfo || !_buildingInfo->TroopData)
        return;
    auto* battle = Service::TryGet<BattleService>();
    if (!battle) return;
    const ActorData& data = *_buildingInfo->TroopData;
    TroopActor* troop = battle->GetTroop(data);
    if (!troop) return;
    auto* upgrades = Service::TryGet<UpgradesService>();
    // A troop that was never unlocked in the shop still fights with its first level.
    troop->Init(_buildingInfo->TroopData, 0,
                std::max(1, upgrades ? upgrades->GetUpgradeLevel(data) : 1));
    // The building's own position is only the starting point; the board moves it to the closest
    // walkable spot. Without a cell or board it is used as it is.
    glm::vec3 at = transform().position();
    if (Cell* cell = CurrentCell.get())
        if (Board* board = cell->OwnerBoard.get()) at = board->GetClosestWalkablePosition(at);
    at.y = 0.0f;
    troop->transform().SetPosition(at);
    troop->OnSpawn();
    battle->AddTroop(*troop);
}

void BuildingElement::SpawnProjectile() {
    IDamageReceiver* target = CurrentTarget();
    if (BoardContext::State() != GameState::Gameplay || !_buildingInfo || !target) return;
    auto* pools = Service::TryGet<PoolsService>();
    // A building without a projectile name simply does not shoot.
    if (!pools || _buildingInfo->ProjectilePrefab.empty()) return;
    engine::Transform& t = transform();
    auto* projectile =
        pools->Spawn<ProjectileBase>(_buildingInfo->ProjectilePrefab, t.position() + 0.25f * t.up(),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!projectile) return;
    const glm::vec3 to = target->Transform().position();
    const glm::vec2 d(to.x - t.position().x, to.y - t.position().y);
    const float length = glm::length(d);
    const glm::vec2 dir = length > 0.00001f ? d / length : glm::vec2(0.0f);
    projectile->Initialize(DamageData(_statAmount, glm::vec3(0.0f), this), *target,
                           glm::vec3(dir, 0.0f));
}

void BuildingElement::StageChangeListner(GameState newState, GameState oldState) {
    (void)oldState;
    if (newState == GameState::Gameplay) {
        if (auto* o = upgradeIndicator.get()) o->SetActive(false);
        if (auto* o = costInfo.get()) o->SetActive(false);
        // Charge left from the last wave is dropped, so each wave starts with an empty bar.
        _currentPulseAmount = 0.0f;
        ProducerDisplay::SetProgress(fillImage.get(), _progressBarTween, 0.0f);
        if (auto* o = productionHolder.get()) o->SetActive(false);
        if (auto* o = progressHolder.get()) o->SetActive(true);
    } else if (newState == GameState::Prepare) {
        ShowHideInfo();
    }
}

// The rate comes first, because the visual state is drawn from it.
void BuildingElement::BoardChangedListner() {
    CalculatePulseAttackAmount();
    HandleVisualState();
}

// Ignores other currencies and buildings that are locked or off the board. The amount is not
// needed, since the price is checked afresh.
void BuildingElement::CurrencyChangedListner(CurrencyType currencyType, int amount) {
    (void)amount;
    Cell* cell = CurrentCell.get();
    if (!_buildingInfo || !cell || cell->IsLocked ||
        currencyType != _buildingInfo->UpgradeCurrencyType)
        return;
    UpdateCostInfo(_buildingInfo->UpgradeCurrencyType, _upgradeCost);
}

// A touch outside the UI closes the open panel. Touches on the UI are left out, or the panel would
// close under the finger before its button could react.
void BuildingElement::TouchListner(const glm::vec3& touchPos) {
    (void)touchPos;
    Cell* cell = CurrentCell.get();
    engine::GameObject* panel = costInfo.get();
    if (BoardContext::State() != GameState::Prepare || PointerOverUi() || !cell || cell->IsLocked ||
        !panel || !panel->activeSelf())
        return;
    panel->SetActive(false);
}

// Compares the transforms to tell whether the dead receiver is the current target, so news of an
// earlier one changes nothing.
void BuildingElement::TargetDeadListner(IDamageReceiver& target) {
    IDamageReceiver* current = _currentTarget.get();
    if (!current || &target.Transform() != &current->Transform()) return;
    DropTarget();
}

void BuildingElement::UpgradeButtonListner() {
    auto* wallet = Service::TryGet<WalletService>();
    if (!_buildingInfo || IsMaxLevel() || !wallet ||
        !wallet->CanSpend(_buildingInfo->UpgradeCurrencyType, _upgradeCost))
        return;
    wallet->TrySpend(_buildingInfo->UpgradeCurrencyType, _upgradeCost);
    if (!buildingUpgradeVfxPrefab.empty() && engine::Templates::Has(buildingUpgradeVfxPrefab))
        engine::Templates::Instantiate(buildingUpgradeVfxPrefab,
                                       transform().position() + glm::vec3(0.0f, 0.5f, 0.0f),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ++Level;
    // Must follow the new level and precede the rest, which uses the new price and pulse cost.
    ApplyLevel();
    if (auto* panel = costInfo.get()) panel->SetActive(false);
    if (auto* holder = levelInfoHolder.get()) holder->SetActive(true);
    UpdateCostInfo(_buildingInfo->UpgradeCurrencyType, _upgradeCost);
    CalculatePulseAttackAmount();
    if (auto* holder = BounceHolder.get()) {
        // Finishes a punch that is still running, so the scale is back at rest before the next
        // starts. Quick upgrades would otherwise build on a half-scaled holder.
        engine::DOKill(*holder, true);
        engine::DOPunchScale(*holder, glm::vec3(1.0f) * upgradeAnimationPunchPower,
                             upgradeAnimationDuration, 10, 1.0f);
    }
    // Updates only this cell's entry and writes the save at once, so the level is stored along
    // with the purchase.
    if (Cell* cell = CurrentCell.get())
        if (auto* boards = Service::TryGet<BoardService>())
            boards->UpdateCellSaves(cell, cell->CellIndex, true);
}

void BuildingElement::UpdateCostInfo(CurrencyType currencyType, int cost) {
    if (BoardContext::State() != GameState::Prepare) return;
    const bool affordable = ProducerDisplay::WritePrice(costText.get(), currencyType, cost);
    // The price at the top level is 0, which any wallet can pay, so the level has to be checked as
    // well.
    if (auto* sign = upgradeIndicator.get()) sign->SetActive(affordable && !IsMaxLevel());
}

// Off the board or on a locked cell, the rate, the bar and the arrow are all hidden. Otherwise the
// rate is shown, and in Prepare the bar is hidden, as both use the same spot.
void BuildingElement::ShowHideInfo() {
    Cell* cell = CurrentCell.get();
    if (!cell || cell->IsLocked) {
        if (auto* o = productionHolder.get()) o->SetActive(false);
        if (auto* o = progressHolder.get()) o->SetActive(false);
        if (auto* o = upgradeIndicator.get()) o->SetActive(false);
        return;
    }
    if (_buildingInfo && !IsMaxLevel())
        UpdateCostInfo(_buildingInfo->UpgradeCurrencyType, _upgradeCost);
    if (auto* o = productionHolder.get()) o->SetActive(true);
    if (BoardContext::State() == GameState::Prepare)
        if (auto* o = progressHolder.get()) o->SetActive(false);
}

void BuildingElement::CalculatePulseAttackAmount() {
    ProducerDisplay::UpdateRate(CurrentCell.get(), _totalPulseCost, _totalPulseGainPerSecond,
                                productionText.get(), productionTextPunchScalePower,
                                productionTextHighlightDuration);
}

// A building without a cell is treated like one on a locked cell.
void BuildingElement::HandleVisualState() {
    Cell* cell = CurrentCell.get();
    ProducerDisplay::HandleVisualState(visual.get(), _totalPulseGainPerSecond,
                                       !cell || cell->IsLocked);
}

// Undoes what Initialize set up, using the same owner, and also drops the target with its death
// callback. A second call returns early, and clearing the flag lets a later Initialize subscribe
// again.
void BuildingElement::Unsubscribe() {
    if (!_subscribed) return;
    if (auto* boards = Service::TryGet<BoardService>())
        if (Board* board = boards->GetBoard()) board->OnBoardSetupChanged.RemoveOwner(this);
    if (auto* flow = Service::TryGet<GameFlowService>()) flow->OnStateChanged.RemoveOwner(this);
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    if (auto* touch = Service::TryGet<TouchService>()) touch->OnTouchBegin.RemoveOwner(this);
    DropTarget();
    _subscribed = false;
}

void BuildingElement::OnDestroy() {
    Unsubscribe();
    // The tween animates the fill image, so it has to end with the building.
    _progressBarTween.Kill();
}

}  // namespace game
