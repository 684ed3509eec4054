/*
 * Shared behaviour of the collection's cards: a click goes to the derived class's OnButtonClicked,
 * and lists of objects are switched on or off for the lock and ready looks. The upgrade effect
 * clears running tweens, then starts the scale punch and the image flash together.
 */
#include "game/screens/CardView.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/screens/CardFlash.h"

namespace game {

void CardView::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (engine::Button* b = button.get())
        b->onClick.AddListener([this] { OnButtonClicked(); }, this);
}

void CardView::OnDestroy() {
    // The listener captures a raw this, so it must go before the card does.
    if (engine::Button* b = button.get()) b->onClick.RemoveOwner(this);
}

void CardView::SetUnlocked(bool isUnlocked) {
    for (auto& o : activateOnLocked)
        if (engine::GameObject* g = o.get()) g->SetActive(!isUnlocked);
    for (auto& o : deactivateOnLocked)
        if (engine::GameObject* g = o.get()) g->SetActive(isUnlocked);
}

// Only isReady counts; the second argument is ignored.
void CardView::SetReadyToUpgrade(bool isReady, bool) {
    for (auto& o : activateOnReadyForUpgrade)
        if (engine::GameObject* g = o.get()) g->SetActive(isReady);
}

void CardView::UpgradeFx() {
    engine::DOKill(transform());
    engine::Image* flash = flashImage.get();
    if (flash) engine::DOKill(*flash);
    if (engine::RectTransform* rt = rectTransform.get())
        engine::DOPunchScale(*rt, glm::vec3(flashScale.x, flashScale.y, 0.0f), flashDuration, 1,
                             0.0f)
            .SetEase(scaleEase);
    if (flash) CardFlash::Play(*flash, flashColor, flashImageOriginalColor, flashDuration);
}

}  // namespace game
