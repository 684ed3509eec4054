/*
 * Draws one quest listener into a list row and passes claim taps back to it. The listener is held
 * weakly, so once it is gone the row keeps its last look and redraws do nothing. SetUp draws the
 * final state at once; progress events and enabling start an animated pass instead, which ends by
 * calling UpdateView(false) to settle the button, checkmark and background.
 */
#include "game/meta/QuestItemView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletConfig.h"
#include "game/meta/BaseQuestListener.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.get()) i->gameObject().SetActive(shown);
}

}  // namespace

void QuestItemView::Awake() {
    if (engine::Button* b = _claimButton.get()) b->onClick.AddListener([this] { OnClaim(); }, this);
}

void QuestItemView::OnEnable() { UpdateView(true); }

void QuestItemView::OnDestroy() {
    Unsubscribe();
    if (engine::Button* b = _claimButton.get()) b->onClick.RemoveOwner(this);
    if (engine::Image* fill = _sliderFillMaskImage.get()) engine::Tweens::Kill(*fill);
}

// Runs before _questListener is replaced, because the handle belongs to the old listener's event.
// The handle is cleared even when that listener is gone.
void QuestItemView::Unsubscribe() {
    if (auto listener = _questListener.lock())
        if (_progressHandle) listener->OnProgressChanged.Remove(_progressHandle);
    _progressHandle = {};
}

void QuestItemView::SetUp(const std::shared_ptr<BaseQuestListener>& questListener) {
    Unsubscribe();
    _questListener = questListener;
    if (questListener) {
        // The handler checks the Ref on each call, so it does nothing once the row no longer
        // exists.
        engine::Ref<QuestItemView> self(this);
        _progressHandle = questListener->OnProgressChanged.Add([self](BaseQuestListener&) {
            if (QuestItemView* view = self.get()) view->UpdateView(true);
        });
    }
    UpdateView(false);
}

void QuestItemView::OnClaim() {
    auto listener = _questListener.lock();
    if (listener && listener->TryClaim()) UpdateView(false);
}

void QuestItemView::UpdateView(bool withAnimation) {
    auto listener = _questListener.lock();
    if (!listener) return;
    const bool claimed = listener->IsClaimed();
    const bool readyToClaim = listener->IsCompleted() && !claimed;
    if (engine::Text* t = _descriptionText.get()) t->SetText(listener->FormattedDescription());
    if (engine::Text* t = _rewardAmountText.get())
        t->SetText(std::to_string(listener->RewardAmount()));
    if (engine::Image* icon = _rewardIconImage.get())
        if (auto wallet = ConfigsData::Wallet())
            if (const CurrencyData* data = wallet->GetCurrencyData(listener->CurrencyType()))
                icon->SetSprite(data->Icon);
    SetShown(_claimedOverlayImage, claimed);

    engine::Image* fill = _sliderFillMaskImage.get();
    // Stops the running tween first, or it would go on writing the fill amount against the new one
    // or the direct set below.
    if (fill) engine::Tweens::Kill(*fill);
    if (withAnimation && fill) {
        engine::Ref<QuestItemView> self(this);
        engine::Ref<engine::Image> fillRef(fill);
        // Copied by value, so the tween's text needs no listener.
        const int target = listener->TargetProgress();
        engine::DOFillAmount(*fill, listener->Progress01(), _progressAnimationDuration)
            .OnUpdate([self, fillRef, target] {
                QuestItemView* view = self.get();
                engine::Image* f = fillRef.get();
                if (!view || !f) return;
                // The count follows the bar, with the fraction dropped: a fill of 0.5 and a target
                // of 15 show 7/15.
                if (engine::Text* t = view->_sliderProgressText.get())
                    t->SetText(fmt::format(
                        "{0}/{1}", static_cast<int>(f->fillAmount() * static_cast<float>(target)),
                        target));
            })
            .OnComplete([self] {
                if (QuestItemView* view = self.get()) view->UpdateView(false);
            });
        // The button, checkmark and background wait for the tween's end; without a fill image the
        // code below applies them at once.
        return;
    }
    if (engine::Text* t = _sliderProgressText.get())
        t->SetText(fmt::format("{0}/{1}", listener->CurrentProgress(), listener->TargetProgress()));
    if (fill) fill->SetFillAmount(listener->Progress01());
    if (engine::Button* b = _claimButton.get()) {
        b->SetInteractable(readyToClaim);
        b->gameObject().SetActive(!claimed);
    }
    SetShown(_checkmarkImage, claimed);
    if (engine::Image* back = _backgroundImage.get())
        back->SetColor(readyToClaim ? _readyToClaimColor : _defaultColor);
}

}  // namespace game
