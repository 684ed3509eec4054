/*
 * Drives the HUD from two event streams: game state changes set the stage label, the reward and
 * the pop-up, and Gold changes recolour the two prices. Each price follows a purchase count: the
 * count goes through the board config to a stored cost, and the refresh methods only draw that
 * cost. The buttons pass the player's choices on to the game flow, the wallet and the board. Awake
 * registers the listeners with the window as their owner, and OnDestroy removes them by that
 * owner.
 */
#include "game/screens/GameplayWindow.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyManager.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/CurrencyView.h"
#include "game/economy/PriceText.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/ui/FlyingPayout.h"

namespace game {
namespace {

// Whether the wave in play sends the troops against the enemy castle.
bool IsCastleRaid() {
    // The answer is false when there is no battle service or no current enemy manager.
    auto* battle = Service::TryGet<BattleService>();
    std::shared_ptr<EnemyManager> enemies = battle ? battle->CurrentEnemyManager() : nullptr;
    return enemies && enemies->CanAttackCastle;
}

Board* CurrentBoard() { return Service::BoardService().GetBoard(); }

}  // namespace

void GameplayWindow::Awake() {
    Window::Awake();
    // Each listener is registered with this as its owner, which is what lets OnDestroy remove it.
    auto wire = [this](engine::Ref<engine::Button>& button, void (GameplayWindow::*handler)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
    };
    wire(_winButton, &GameplayWindow::OnWinButton);
    wire(_loseButton, &GameplayWindow::OnLoseButton);
    wire(_nextStageButton, &GameplayWindow::OnNextStageButton);
    wire(_exploreButton, &GameplayWindow::OnExploreButton);
    wire(_buyNodeButton, &GameplayWindow::OnBuyNodeButton);
    // The callbacks handed to the services go through a Ref and do nothing once it no longer
    // yields the window.
    engine::Ref<GameplayWindow> self(this);
    _stateHandle = Service::GameFlow().OnStateChanged.Add(
        [self](GameState n, GameState o) {
            if (auto* w = self.get()) w->OnStateChanged(n, o);
        },
        this);
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType c, int amount) {
            if (auto* w = self.get()) w->OnWalletChanged(c, amount);
        },
        this);
    // Payouts of the level (the castle's coin, the deposits' icons) fly into this HUD's counters.
    FlyingPayout::SetTargetProvider(
        [self](CurrencyType c) -> engine::RectTransform* {
            auto* w = self.get();
            return w ? w->GetFlyingCurrencyTarget(c) : nullptr;
        },
        this);
}

void GameplayWindow::OnDestroy() {
    for (auto* button :
         {&_winButton, &_loseButton, &_nextStageButton, &_exploreButton, &_buyNodeButton})
        if (engine::Button* b = button->get()) b->onClick.RemoveOwner(this);
    FlyingPayout::ClearTargetProvider(this);
    // The registry may already be going away with the application.
    if (auto* flow = Service::TryGet<GameFlowService>()) flow->OnStateChanged.RemoveOwner(this);
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    // Stops a pop-up animation that is still under way, so that it does not outlive the window.
    _scaleSequence.Kill();
    Window::OnDestroy();
}

CurrencyView* GameplayWindow::GetCurrencyIndicator(CurrencyType currency) const {
    switch (currency) {
        case CurrencyType::Gold:
            return _coinsIndicator.get();
        case CurrencyType::Wood:
            return _woodIndicator.get();
        case CurrencyType::Crystal:
            return _crystalIndicator.get();
        default:
            return nullptr;
    }
}

engine::RectTransform* GameplayWindow::GetFlyingCurrencyTarget(CurrencyType currency) const {
    CurrencyView* view = GetCurrencyIndicator(currency);
    return view ? view->FlyingCurrencyTarget().get() : nullptr;
}

void GameplayWindow::OnWindowOpened() {
    // The explore price starts over at each opening, while the node price carries on from the
    // count kept in the board service.
    _exploreCount = 1;
    _buyNodeCount = Service::BoardService().NodePurchasedCount;
    // Costs come first, since RefreshPrices only draws the stored numbers.
    RecomputeCosts();
    RefreshPrices();
    if (engine::Text* t = _levelText.get())
        t->SetText(fmt::format("Level {0}", Service::Level().CurrentLevelNo()));
    RefreshWaveText();
    SetStageLabel("Prepare");
    if (engine::GameObject* reward = stagePopUpRewardView.get()) reward->SetActive(false);
    PlayStagePopUp();
}

void GameplayWindow::RecomputeCosts() {
    auto config = ConfigsData::Board();
    // Without a board config the previous costs stay in place.
    if (!config) return;
    _exploreCost = config->ExploreCost(_exploreCount);
    _buyNodeCost = config->BuyNodeCost(_buyNodeCount);
}

void GameplayWindow::RefreshPrices() {
    RefreshPrice(_exploreCostText.get(), _exploreCost);
    RefreshPrice(_buyNodeCostText.get(), _buyNodeCost);
}

void GameplayWindow::RefreshPrice(engine::Text* text, int cost) const {
    if (!text) return;
    text->SetText(PriceText::SpriteThenAmount(CurrencyType::Gold, cost));
    // Exactly enough counts as affordable: at a cost of 50, holding 50 Gold gives CanAffordColor
    // and 49 gives CannotAffordColor.
    text->SetColor(Service::Wallet().GetAmountOf(CurrencyType::Gold) < cost ? CannotAffordColor
                                                                            : CanAffordColor);
}

// The shown wave is the id plus one, so id 0 of 5 waves reads 1/5 Wave.
void GameplayWindow::RefreshWaveText() {
    if (engine::Text* t = _waveText.get())
        t->SetText(fmt::format("{0}/{1} Wave", Service::Level().CurrentWaveId() + 1,
                               Service::Level().TotalWaves()));
}

// Writes one label to both the HUD and the pop-up. WaveComplete bypasses it and changes only the
// pop-up's text, so the HUD keeps its earlier label.
void GameplayWindow::SetStageLabel(const std::string& label) {
    if (engine::Text* t = _stageText.get()) t->SetText(label);
    if (engine::Text* t = stagePopUpText.get()) t->SetText(label);
}

void GameplayWindow::SetPrepareControlsVisible(bool visible) {
    for (auto* button : {&_nextStageButton, &_exploreButton, &_buyNodeButton})
        if (engine::Button* b = button->get()) b->gameObject().SetActive(visible);
    if (engine::Text* t = _stageText.get()) t->gameObject().SetActive(visible);
}

void GameplayWindow::OnWalletChanged(CurrencyType currency, int amount) {
    (void)amount;
    // Both prices are in Gold, so a change of another currency cannot alter their colours.
    if (currency == CurrencyType::Gold) RefreshPrices();
}

void GameplayWindow::OnStateChanged(GameState newState, GameState oldState) {
    (void)oldState;
    switch (newState) {
        case GameState::Prepare:
            // Each preparation takes the explore price back to its first step. _buyNodeCount is
            // left alone, so the node price keeps its step from wave to wave.
            _exploreCount = 1;
            RecomputeCosts();
            RefreshPrices();
            SetPrepareControlsVisible(true);
            RefreshWaveText();
            SetStageLabel("Prepare");
            if (engine::GameObject* reward = stagePopUpRewardView.get()) reward->SetActive(false);
            PlayStagePopUp();
            break;
        case GameState::Gameplay:
            // The label is chosen at this moment, so the wave's enemy manager must already be
            // current for a raid to be announced; otherwise the label is Battle.
            SetStageLabel(IsCastleRaid() ? "Castle Raid!" : "Battle");
            if (engine::GameObject* reward = stagePopUpRewardView.get()) reward->SetActive(false);
            PlayStagePopUp();
            break;
        case GameState::WaveComplete: {
            if (engine::Text* t = stagePopUpText.get()) t->SetText("Wave Completed");
            // The reward text takes the InitialValue of the Gold row and reads x0 without a config
            // or a row. This only fills the text; nothing is paid out here.
            int gold = 0;
            if (auto wallet = ConfigsData::Wallet())
                if (const CurrencyData* row = wallet->GetCurrencyData(CurrencyType::Gold))
                    gold = row->InitialValue;
            if (engine::Text* t = stagePopUpRewardText.get())
                t->SetText("x" + std::to_string(gold));
            if (engine::GameObject* reward = stagePopUpRewardView.get()) reward->SetActive(true);
            PlayStagePopUp();
            PlayConfetti();
            break;
        }
        default:
            break;
    }
}

void GameplayWindow::PlayStagePopUp() {
    engine::GameObject* popUp = stagePopUpImage.get();
    if (!popUp) return;
    // Scaling to 0 before activation keeps the pop-up from showing at its old size.
    popUp->transform().SetLocalScale(glm::vec3(0.0f));
    popUp->SetActive(true);
    // A new state can arrive within those 1.5 s. The earlier sequence must stop, or it would
    // shrink and hide the pop-up that has just been opened.
    _scaleSequence.Kill();
    engine::Ref<engine::GameObject> ref(popUp);
    _scaleSequence =
        engine::Tweens::Sequence()
            .Append(engine::DOScale(popUp->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutQuad))
            .AppendInterval(1.0f)
            .Append(engine::DOScale(popUp->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InQuad))
            .OnComplete([ref] {
                if (engine::GameObject* go = ref.get()) go->SetActive(false);
            });
}

void GameplayWindow::PlayConfetti() {
    engine::GameObject* fx = confettiFx.get();
    if (!fx) return;
    fx->SetActive(true);
    for (size_t i = 0; i < fx->transform().childCount(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(fx->transform().GetChild(i));
        if (!rect) continue;
        // Each piece falls from a random start with a random drift: from (100, 50), a drift of 20
        // and a drop of 400 end at (120, -350).
        const glm::vec2 from{engine::Random::Range(-300.0f, 300.0f),
                             engine::Random::Range(0.0f, 120.0f)};
        rect->SetAnchoredPosition(from);
        // A piece still falling from an earlier burst must lose that tween. SetTarget below ties
        // the new tween to the piece, so that this call can find it next time.
        engine::Tweens::Kill(*rect, false);
        engine::Tweens::To([from] { return from; },
                           [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); },
                           from + glm::vec2(engine::Random::Range(-80.0f, 80.0f),
                                            -engine::Random::Range(300.0f, 500.0f)),
                           1.2f)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(*rect);
    }
    // The 1.25 s delay outlasts the 1.2 s fall, so the pieces finish before their parent is
    // hidden.
    engine::Ref<engine::GameObject> ref(fx);
    engine::Tweens::Sequence().AppendInterval(1.25f).AppendCallback([ref] {
        if (engine::GameObject* go = ref.get()) go->SetActive(false);
    });
}

void GameplayWindow::OnWinButton() { Service::GameFlow().WinGame(); }

void GameplayWindow::OnLoseButton() { Service::GameFlow().LoseGame(); }

void GameplayWindow::OnNextStageButton() {
    // A tap outside Prepare is ignored, so a late second tap cannot start a battle once the state
    // has moved on.
    if (Service::GameFlow().State != GameState::Prepare) return;
    Service::GameFlow().StartBattle();
    // The controls are hidden here, not in the Gameplay case of OnStateChanged; the Prepare case
    // shows them again.
    SetPrepareControlsVisible(false);
}

void GameplayWindow::OnExploreButton() {
    if (!Service::Wallet().TrySpend(CurrencyType::Gold, _exploreCost)) return;
    // The count rises only after payment. The price is drawn again once the new cost is known,
    // because a redraw during the spend would still use the old one.
    ++_exploreCount;
    if (auto config = ConfigsData::Board()) _exploreCost = config->ExploreCost(_exploreCount);
    RefreshPrice(_exploreCostText.get(), _exploreCost);
    if (Board* board = CurrentBoard()) board->ReRollExplore();
}

void GameplayWindow::OnBuyNodeButton() {
    // A node that has nowhere to go must not cost anything: the board is asked before paying.
    Board* board = CurrentBoard();
    if (!board || !board->CanBuyNode()) return;
    // A failed payment leaves the count, the price and the board untouched.
    if (!Service::Wallet().TrySpend(CurrencyType::Gold, _buyNodeCost)) return;
    ++_buyNodeCount;
    // Stored in the service so that a later OnWindowOpened resumes at this price step.
    Service::BoardService().NodePurchasedCount = _buyNodeCount;
    if (auto config = ConfigsData::Board()) _buyNodeCost = config->BuyNodeCost(_buyNodeCount);
    RefreshPrice(_buyNodeCostText.get(), _buyNodeCost);
    board->BuyNode();
}

}  // namespace game
