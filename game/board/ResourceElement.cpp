/*
 * Turns incoming pulse energy into payouts from a limited stock. Initialize draws the stock,
 * subscribes to board and phase changes and applies the current phase; each PulseListner call then
 * adds energy, and reaching the cost takes one unit and pays it out. An emptied deposit leaves its
 * cell. Board changes and unlocking recompute the rate first and the sprites second, because the
 * look is chosen from the stored rate.
 */
#include "game/board/ResourceElement.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/board/Board.h"
#include "game/board/BoardContext.h"
#include "game/board/BoardService.h"
#include "game/board/Cell.h"
#include "game/board/ProducerDisplay.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/ui/FlyingPayout.h"

namespace game {

void ResourceElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    _resourceElementInfo = ElementData ? ElementData->Info<ResourceElementInfo>() : nullptr;
    // Without resource info nothing below runs: no stock, no subscriptions, and PulseListner
    // ignores its pulses.
    if (!_resourceElementInfo) return;
    _totalPulseCost = static_cast<float>(_resourceElementInfo->PulseAmount);
    // Both ends are included; a restored deposit has both ends at its saved amount.
    const int low = std::min(elementData.resourceCount.x, elementData.resourceCount.y);
    const int high = std::max(elementData.resourceCount.x, elementData.resourceCount.y);
    // Range leaves out its upper end, so one is added: (3, 5) draws from Range(3, 6) and can give
    // 3, 4 or 5. The largest int is kept as it is, since adding 1 would overflow.
    const int top = high == std::numeric_limits<int>::max() ? high : high + 1;
    CurrentResourceAmount = static_cast<float>(high > low ? engine::Random::Range(low, top) : low);
    WriteAmount();
    // Initialising again must not add the handlers twice, or each board or phase change would be
    // handled twice.
    if (!_subscribed) {
        engine::Ref<ResourceElement> self(*this);
        if (auto* boards = Service::TryGet<BoardService>())
            if (Board* board = boards->GetBoard())
                board->OnBoardSetupChanged.Add(
                    [self] {
                        if (auto* d = self.get()) d->BoardChangedListner();
                    },
                    this);
        if (auto* flow = Service::TryGet<GameFlowService>())
            flow->OnStateChanged.Add(
                [self](GameState n, GameState o) {
                    if (auto* d = self.get()) d->StageChangeListner(n, o);
                },
                this);
        _subscribed = true;
    }
    // Phase changes before the subscription were missed, so the current phase is applied by hand.
    // The old state is ignored by the handler.
    StageChangeListner(BoardContext::State(), GameState::Preload);
}

void ResourceElement::WriteAmount() {
    if (auto* text = resourceText.get())
        text->SetText(
            fmt::format(fmt::runtime(resourceTextFormat), static_cast<int>(CurrentResourceAmount)));
}

void ResourceElement::AssignCell(Cell& cell) {
    CellElement::AssignCell(cell);
    ShowHideInfo();
}

void ResourceElement::UnlockElement(bool unlock) {
    CellElement::UnlockElement(unlock);
    if (!unlock) return;
    ShowHideInfo();
    CalculatePulseAttackAmount();
    HandleVisualState();
}

void ResourceElement::PulseListner(int amount) {
    // An inactive deposit drops the energy instead of storing it.
    if (!_isActive || !_resourceElementInfo) return;
    _currentPulseAmount += static_cast<float>(amount);
    if (_currentPulseAmount < _totalPulseCost) {
        ProducerDisplay::AnimateProgress(fillImage.get(), _progressBarTween,
                                         _currentPulseAmount / _totalPulseCost);
        return;
    }
    // Energy above the cost is kept: at a cost of 10, 7 stored plus 5 arriving makes 12, which
    // pays one unit and leaves 2, a fill of 0.2. One call pays at most one unit.
    _currentPulseAmount -= _totalPulseCost;
    CurrentResourceAmount -= 1.0f;
    WriteAmount();
    FlyingPayout::Fly(_resourceElementInfo->CurrencyType, _resourceElementInfo->EarnAmount,
                      transform().position());
    OnTriggerEffect.Invoke();
    // Read before the element is removed, because the cell is still needed afterwards for the
    // links and the save.
    Cell* cell = CurrentCell.get();
    auto* boards = Service::TryGet<BoardService>();
    if (CurrentResourceAmount <= 0.0f) {
        _isActive = false;
        gameObject().SetActive(false);
        if (cell) {
            // The cell is emptied first, so the link visuals and the save are updated for a cell
            // without the deposit.
            cell->RemoveElement();
            if (Board* board = cell->OwnerBoard.get()) board->UpdateLinkVisuals();
            if (boards) boards->UpdateCellSaves(cell, cell->CellIndex, false);
        }
        return;
    }
    // Saved after the stock has dropped, so the unit just paid is already taken off.
    if (cell && boards) boards->UpdateCellSaves(cell, cell->CellIndex, false);
    // A cost of 0 would divide by zero, so the remainder is then shown as an empty fill.
    const float remainder = _totalPulseCost > 0.0f ? _currentPulseAmount / _totalPulseCost : 0.0f;
    ProducerDisplay::AnimateCompletion(fillImage.get(), _progressBarTween, remainder);
}

void ResourceElement::BoardChangedListner() {
    CalculatePulseAttackAmount();
    HandleVisualState();
}

void ResourceElement::StageChangeListner(GameState newState, GameState oldState) {
    (void)oldState;
    if (newState == GameState::Gameplay) {
        // Each battle starts from an empty bar; energy left over from the previous one is
        // discarded.
        _currentPulseAmount = 0.0f;
        ProducerDisplay::SetProgress(fillImage.get(), _progressBarTween, 0.0f);
        if (auto* o = progressHolder.get()) o->SetActive(true);
        if (auto* o = productionHolder.get()) o->SetActive(false);
    } else if (newState == GameState::Prepare) {
        ShowHideInfo();
    }
}

void ResourceElement::ShowHideInfo() {
    Cell* cell = CurrentCell.get();
    const bool open = cell && !cell->IsLocked;
    // On a locked cell, or without a cell, the rate, progress and stock are all hidden.
    if (!open) {
        if (auto* o = productionHolder.get()) o->SetActive(false);
        if (auto* o = progressHolder.get()) o->SetActive(false);
        if (auto* o = resourceInfoHolder.get()) o->SetActive(false);
        return;
    }
    if (auto* o = productionHolder.get()) o->SetActive(true);
    if (auto* o = resourceInfoHolder.get()) o->SetActive(true);
    // Outside preparation the progress holder is left as it is, so refreshing the info during a
    // battle does not hide the running bar.
    if (BoardContext::State() == GameState::Prepare)
        if (auto* o = progressHolder.get()) o->SetActive(false);
    WriteAmount();
}

void ResourceElement::CalculatePulseAttackAmount() {
    ProducerDisplay::UpdateRate(CurrentCell.get(), _totalPulseCost, _totalPulseGainPerSecond,
                                productionText.get(), productionTextPunchScalePower,
                                productionTextHighlightDuration);
}

// A deposit without a cell counts as locked, so it is drawn in full colour and without an outline
// rather than grey.
void ResourceElement::HandleVisualState() {
    Cell* cell = CurrentCell.get();
    for (const auto& sprite : visuals)
        ProducerDisplay::HandleVisualState(sprite.get(), _totalPulseGainPerSecond,
                                           !cell || cell->IsLocked);
}

void ResourceElement::OnDestroy() {
    if (_subscribed) {
        if (auto* boards = Service::TryGet<BoardService>())
            if (Board* board = boards->GetBoard()) board->OnBoardSetupChanged.RemoveOwner(this);
        if (auto* flow = Service::TryGet<GameFlowService>()) flow->OnStateChanged.RemoveOwner(this);
        _subscribed = false;
    }
    // Stopped even if nothing was subscribed, so the tween does not go on driving the fill after
    // the deposit is gone.
    _progressBarTween.Kill();
}

}  // namespace game
