/*
 * Keeps a cell's visuals, lock, price and element in step, and plays its reaction to a pulse.
 * SwitchState and SetLocked turn the child objects on and off, and AssignElement and RemoveElement
 * tie the element to the Filled and Empty states. A locked cell gets its gold price when
 * ShowCostInfo first runs, and wallet changes then recolour the label. PulseListner asks the
 * element first, passes the energy on, then starts the bounce and the flash, each of which ends
 * its predecessor before it begins.
 */
#include "game/board/Cell.h"

#include <algorithm>
#include <string>

#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/board/Board.h"
#include "game/board/BoardContext.h"
#include "game/board/BuildingElement.h"
#include "game/board/CellElement.h"
#include "game/board/HexaFormulas.h"
#include "game/board/ProducerDisplay.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"

namespace game {
namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* g = go.get()) g->SetActive(active);
}
bool HasWallet() { return Service::Exists() && Service::Has<WalletService>(); }
}  // namespace

// The collider stays off until SetLocked or DeactivateVisual(false) turns it on, so the touch ray
// misses a cell whose lock has not been set yet.
void Cell::Initialize() {
    if (auto* c = groundCollider.get()) c->SetEnabled(false);
    // Read before the first flash: a scale-down flash ends at zero, and a scale read after one
    // would leave later flashes invisible.
    if (auto* flash = pulseFlashRenderer.get())
        _originalFlashScale = flash->transform().localScale();
    if (!HasWallet()) return;
    // Keyed by this cell, so a second initialisation replaces the handler, and OnDestroy removes
    // it.
    engine::Ref<Cell> self(*this);
    Service::Wallet().OnChanged.RemoveOwner(this);
    Service::Wallet().OnChanged.Add(
        [self](CurrencyType type, int amount) {
            if (Cell* c = self.get()) c->CurrencyChangedListner(type, amount);
        },
        this);
}

void Cell::OnDestroy() {
    engine::Tweens::Kill(transform());
    if (auto* holder = bounceHolder.get()) engine::Tweens::Kill(holder->transform());
    if (auto* flash = pulseFlashRenderer.get()) engine::Tweens::Kill(*flash);
    if (HasWallet()) Service::Wallet().OnChanged.RemoveOwner(this);
}

void Cell::SetCubeIndex(const game::CubeIndex& index) {
    CubeIndex = index;
    _originalPos = glm::vec3(0.0f);
    SwitchState(game::CellState::Empty);
    Show(costInfo, false);
}

// Setting the state the cell already has changes nothing, so this does not bring back visuals
// hidden by DeactivateVisual. A locked cell leaving Hole regains its foam but not its ground.
void Cell::SwitchState(game::CellState state) {
    if (state == CellState) return;
    CellState = state;
    if (!IsLocked) Show(visual, true);
    Show(foam, true);
    if (state == game::CellState::Hole) {
        Show(visual, false);
        Show(foam, false);
    }
}

// A hole ignores the call and keeps its lock flag, so the state has to change before the lock. The
// collider goes on for locked cells too.
void Cell::SetLocked(bool locked) {
    if (CellState == game::CellState::Hole) return;
    IsLocked = locked;
    Show(lockVisual, locked);
    Show(visual, !locked);
    if (auto* c = groundCollider.get()) c->SetEnabled(true);
    if (!locked) Show(costInfo, false);
    if (auto* element = CellElement.get()) element->UnlockElement(!locked);
}

void Cell::DeactivateVisual(bool deactivate) {
    Show(visual, !deactivate);
    if (auto* c = groundCollider.get()) c->SetEnabled(!deactivate);
    Show(foam, !deactivate);
}

// Swaps the lock for the ground, price and element, or back. The price is worked out on the first
// call, whichever way showInfo goes, and then kept: the cost formulas have a random part, so
// recomputing would change it at each look. A source added later does not reprice the cell.
void Cell::ShowCostInfo(bool showInfo) {
    if (!IsLocked) return;
    Show(costInfo, showInfo);
    Show(visual, showInfo);
    Show(lockVisual, !showInfo);
    if (auto* element = CellElement.get()) element->gameObject().SetActive(showInfo);
    if (UnlockCost >= 0) return;
    int cost = 100000000;
    if (Board* board = OwnerBoard.get()) {
        const bool filled =
            CellElement && (CellElement.As<BuildingElement>() || CellElement.As<PulseElement>());
        // The lowest price over the sources wins: 50 from one and 112 from another make the cell
        // cost 50. When no source stands on a cell, the starting value stays as the price.
        for (const auto& sourceRef : board->PulseSources) {
            PulseElement* source = sourceRef.get();
            Cell* sourceCell = source ? source->CurrentCell.get() : nullptr;
            if (!sourceCell) continue;
            const int d = Board::Distance(*this, *sourceCell);
            const int price =
                filled ? HexaFormulas::FilledCellCost(d) : HexaFormulas::EmptyCellCost(d);
            cost = std::min(cost, price);
        }
    }
    UnlockCost = cost;
    UpdateCostInfo(CurrencyType::Gold, cost);
}

void Cell::UpdateCostInfo(CurrencyType currencyType, int cost) {
    ProducerDisplay::WritePrice(costText.get(), currencyType, cost);
}

void Cell::SetLabelColor(bool affordable) {
    if (auto* text = costText.get())
        text->SetColor(affordable ? AffordableColor : UnaffordableColor);
}

void Cell::CurrencyChangedListner(CurrencyType currencyType, int amount) {
    (void)amount;
    if (!IsLocked || CellState == game::CellState::Hole || currencyType != CurrencyType::Gold)
        return;
    SetLabelColor(HasWallet() && Service::Wallet().CanSpend(CurrencyType::Gold, UnlockCost));
}

// Takes the gold and nothing more; the caller still has to unlock the cell. Expects ShowCostInfo
// to have run, as UnlockCost is -1 until then.
bool Cell::TryPurchased() {
    return HasWallet() && Service::Wallet().TrySpend(CurrencyType::Gold, UnlockCost);
}

void Cell::AssignElement(game::CellElement& element) {
    CellElement = engine::Ref<game::CellElement>(element);
    element.transform().SetParent(&transform(), false);
    element.transform().SetLocalPosition(glm::vec3(0.0f));
    element.AssignCell(*this);
    SwitchState(game::CellState::Filled);
    if (IsLocked) element.gameObject().SetActive(false);
}

// The element's CurrentCell is left alone so a lifted element can go back. A caller removing it
// for good clears that itself, as PulseElement::UpgradePulseNode does.
void Cell::RemoveElement() {
    game::CellElement* element = CellElement.get();
    if (!element) return;
    // The element outlives its cell's claim on it; the level group keeps it in the level.
    engine::Transform* parent = nullptr;
    if (Service::Exists() && Service::Has<LevelService>())
        if (LevelGroup* group = Service::Level().CurrentLevelGroup.get())
            parent = &group->transform();
    element->transform().SetParent(parent, true);
    CellElement = nullptr;
    SwitchState(game::CellState::Empty);
}

void Cell::UpgradeCellElement() {
    if (auto* element = CellElement.get()) element->UpgradeElement();
}

void Cell::PulseListner(int amount) {
    // A ring of a pulse takes in every cell at its range, holes too; a hole has no ground to
    // bounce or light up, and its flash would float over the background beside the board.
    if (IsLocked || !IsInteractable()) return;
    // A refusal also skips the cell's own bounce and flash, while an empty cell plays both.
    if (auto* element = CellElement.get()) {
        if (!element->CanPulse()) return;
        element->PulseListner(amount);
    }
    BounceAnimation();
    PulseFlashAnimation();
}

void Cell::FollowBounce() {
    engine::GameObject* holder = bounceHolder.get();
    game::CellElement* element = CellElement.get();
    // Pulse nodes bounce themselves.
    if (!holder || !element || CellElement.As<PulseElement>()) return;
    if (auto* elementHolder = element->BounceHolder.get())
        elementHolder->SetLocalPosition(holder->transform().localPosition());
}

void Cell::BounceAnimation() {
    engine::GameObject* holder = bounceHolder.get();
    if (!holder) return;
    engine::Transform& t = holder->transform();
    // Without this, two bounces would write the same position. The new one aims at _originalPos,
    // not at the current spot, so an interrupted bounce still ends at rest.
    engine::Tweens::Kill(t);
    auto s = BoardContext::Settings();
    engine::Ref<Cell> self(*this);
    if (!s->UseCustomAnimation) {
        // The tween is bound to the holder, a child of this cell, so it is killed before it
        // could call back into a cell that is gone; a capture this small needs no heap block.
        engine::DOLocalJump(t, _originalPos, s->CellBounceY, 1, s->CellBounceDuration)
            .SetEase(s->CellBounceEase)
            .OnUpdate([this] { FollowBounce(); });
        return;
    }
    const float duration = s->CellBounceDuration;
    engine::AnimationCurve curve = s->AnimationCurve;
    engine::Ref<engine::GameObject> holderRef = bounceHolder;
    // The tween's value is the elapsed time: at 0.1 of 0.4 seconds u is 0.25, and the curve gives
    // the height there. A zero duration reads the curve at 1 instead of dividing by zero.
    engine::Tweens::Float(0.0f, duration, duration, [self, holderRef, curve, duration](float time) {
        Cell* c = self.get();
        engine::GameObject* h = holderRef.get();
        if (!c || !h) return;
        const float u = duration > 0.0f ? time / duration : 1.0f;
        h->transform().SetLocalPosition(c->_originalPos + glm::vec3(0.0f, curve.Evaluate(u), 0.0f));
        c->FollowBounce();
    }).SetTarget(t);
}

void Cell::PulseFlashAnimation() {
    engine::SpriteRenderer* flash = pulseFlashRenderer.get();
    if (!flash) return;
    auto s = BoardContext::Settings();
    // The fade is bound to the renderer and the scaling to its transform, so both need killing; a
    // leftover fade would overwrite the alpha set below.
    engine::Tweens::Kill(*flash);
    engine::Tweens::Kill(flash->transform());
    engine::Color c = flash->color();
    c.a = s->StartingFlashOpacity;
    flash->SetColor(c);
    engine::Transform& ft = flash->transform();
    switch (s->FlashScaleMode) {
        case FlashScaleMode::DoNotScale:
            ft.SetLocalScale(_originalFlashScale);
            break;
        case FlashScaleMode::ScaleUp:
            ft.SetLocalScale(glm::vec3(0.0f));
            engine::DOScale(ft, _originalFlashScale, s->PulseFlashDuration);
            break;
        case FlashScaleMode::ScaleDown:
            ft.SetLocalScale(_originalFlashScale);
            engine::DOScale(ft, glm::vec3(0.0f), s->PulseFlashDuration);
            break;
    }
    if (s->FadeOutFlash) {
        engine::DOFade(*flash, 0.0f, s->PulseFlashDuration);
    } else {
        engine::Ref<engine::SpriteRenderer> weak(flash);
        // An empty tween used as a timer: the flash holds its opacity for the whole duration, then
        // vanishes at once. Bound to the renderer, it dies with the next pulse's Kill, so an old
        // timer cannot blank a newer flash.
        engine::Tweens::Float(0.0f, 1.0f, s->PulseFlashDuration, [](float) {})
            .SetUpdate(true)
            .SetTarget(*flash)
            .OnComplete([weak] {
                if (auto* f = weak.get()) {
                    engine::Color col = f->color();
                    col.a = 0.0f;
                    f->SetColor(col);
                }
            });
    }
}

}  // namespace game
