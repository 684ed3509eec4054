/*
 * Switches a tab button between its two looks and replays the pop-in of a page's cards whenever
 * the page is enabled.
 */
#include "game/screens/CollectionTabs.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void CollectionTabButton::SetSelected(bool isSelected) {
    if (engine::GameObject* g = SelectedState.get()) g->SetActive(isSelected);
    if (engine::GameObject* g = DeSelectedState.get()) g->SetActive(!isSelected);
}

void CollectionTabContainer::OnEnable() {
    if (engine::ScrollRect* s = _scrollRect.get()) s->SetNormalizedPosition({0.0f, 1.0f});
    engine::Transform* cards = CardsContainer.get();
    if (!cards) return;
    for (size_t i = 0; i < cards->childCount(); ++i) {
        engine::Transform* card = cards->GetChild(i);
        if (!card->gameObject().activeSelf()) continue;
        // Ends a pop-in still running from an earlier opening, which would otherwise fight the new
        // one over the scale.
        engine::DOKill(*card);
        card->SetLocalScale(glm::vec3(0.0f));
        engine::DOScale(*card, glm::vec3(1.0f), animationDuration).SetEase(animationEase);
    }
}

}  // namespace game
