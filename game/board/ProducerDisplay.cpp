/*
 * Works out a producer's rate from its neighbours and draws price, rate, progress and sprite state
 * onto widgets passed in by the caller. It keeps no state: the caller owns the last rate and the
 * progress tween, and hands both in by reference. UpdateRate ties the rate functions together, and
 * the three progress functions stop the caller's tween before touching the fill.
 */
#include "game/board/ProducerDisplay.h"

#include <fmt/format.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/board/Board.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/PriceText.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"

namespace game::ProducerDisplay {
namespace {
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kUp{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kDown{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// The answer does not depend on the label, so it can be asked with a null text. Without a wallet
// service the cost counts as unaffordable.
bool WritePrice(engine::Text* text, CurrencyType currencyType, int cost) {
    auto* wallet = Service::TryGet<WalletService>();
    const bool affordable = wallet && wallet->CanSpend(currencyType, cost);
    if (!text) return affordable;
    text->SetText(PriceText::SpriteThenAmount(currencyType, cost));
    text->SetColor(affordable ? Cell::AffordableColor : Cell::UnaffordableColor);
    return affordable;
}

float GainPerSecond(const Cell& cell) {
    const Board* board = cell.OwnerBoard.get();
    if (!board) return 0.0f;
    int sum = 0;
    float interval = 0.0f;
    // Two connected neighbours with energy 2 and 3 and an interval of 2 s give 5 / 2 = 2.5 per
    // second; at a cost of 10, RateText shows 0.25/s.
    for (Cell* n : board->Neighbours(&cell)) {
        auto* node = dynamic_cast<PulseElement*>(n->CellElement.get());
        if (!node || !node->IsConnectedToSource()) continue;
        sum += node->EnergyAmount;
        interval = node->PulseInterval;
    }
    return sum > 0 && interval > 0.0f ? static_cast<float>(sum) / interval : 0.0f;
}

std::string RateText(float rate, float cost) {
    if (rate > 0.0f && cost > 0.0f) return fmt::format("{0:.2f}/s", rate / cost);
    return fmt::format("{0}/s", 0);
}

void UpdateRate(const Cell* cell, float cost, float& rate, engine::Text* label, float punchPower,
                float duration) {
    // Kept before the overwrite, since the highlight needs the old rate for its direction. The
    // rate is stored even when there is no label.
    const float before = rate;
    rate = cell ? GainPerSecond(*cell) : 0.0f;
    if (!label) return;
    label->SetText(RateText(rate, cost));
    if (rate != before) HighlightProductionSpeed(*label, rate > before, punchPower, duration);
}

void HighlightProductionSpeed(engine::Text& text, bool didIncrease, float punchPower,
                              float duration) {
    // Running tweens are stopped and the scale set back to 1 first; otherwise a punch cut short
    // would leave its scale as the base of the next.
    engine::DOKill(text);
    engine::DOKill(text.transform());
    text.transform().SetLocalScale(glm::vec3(1.0f));
    engine::DOPunchScale(text.transform(), glm::vec3(1.0f) * punchPower, duration, 10, 1.0f);
    text.SetColor(kWhite);
    engine::DOColor(text, didIncrease ? kUp : kDown, duration * 0.5f);
    // The delay equals the length of the first tint, so the way back to white starts when the tint
    // ends.
    engine::DOColor(text, kWhite, duration * 0.5f).SetDelay(duration * 0.5f);
}

void AnimateProgress(engine::Image* fill, engine::TweenHandle& tween, float fraction) {
    tween.Kill();
    if (fill) tween = engine::DOFillAmount(*fill, fraction, 0.2f).SetEase(engine::Ease::OutBack);
}

void AnimateCompletion(engine::Image* fill, engine::TweenHandle& tween, float remainder) {
    tween.Kill();
    if (!fill) return;
    // The callback runs later, when the image may be gone, so it holds a Ref and checks it.
    engine::Ref<engine::Image> ref(fill);
    const engine::Color previous = fill->color();
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOFillAmount(*fill, 1.0f, 0.12f).SetEase(engine::Ease::OutBack));
    s.Append(engine::DOColor(*fill, kWhite, 0.02f).OnComplete([ref, previous] {
        if (engine::Image* f = ref.get()) engine::DOColor(*f, previous, 0.06f);
    }));
    // Joined to the white flash, so both start after the 0.12 s run to full.
    s.Join(engine::DOFillAmount(*fill, remainder, 0.08f).SetEase(engine::Ease::OutBack));
    tween = s;
}

void SetProgress(engine::Image* fill, engine::TweenHandle& tween, float fraction) {
    tween.Kill();
    if (fill) fill->SetFillAmount(fraction);
}

void HandleVisualState(engine::SpriteRenderer* sprite, float rate, bool locked) {
    if (!sprite) return;
    sprite->material().SetFloat("_Saturation", rate > 0.0f || locked ? 1.0f : 0.0f);
    sprite->material().SetFloat("_OuterOutlineFade", rate > 0.0f && !locked ? 1.0f : 0.0f);
}

}  // namespace game::ProducerDisplay
