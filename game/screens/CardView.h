/*
 * Holds the references a card is drawn with and the hooks a derived card fills in. Awake and
 * OnDestroy add and remove the click listener, so an override of either must call the base
 * version, and a concrete card must supply OnButtonClicked.
 */
#pragma once
// The base of the collection's cards: icon, level, name, the lock looks, the ready looks and the
// punch-and-flash effect of an upgrade.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class HeroCollectionView;

class CardView : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> cardNameText;
    std::vector<engine::Ref<engine::GameObject>> activateOnReadyForUpgrade;
    // Shown while the card is locked; the next list is its opposite, shown once unlocked.
    std::vector<engine::Ref<engine::GameObject>> activateOnLocked;
    std::vector<engine::Ref<engine::GameObject>> deactivateOnLocked;
    engine::Ref<engine::Image> flashImage;
    engine::Color flashColor{1, 1, 1, 0.8f};
    float flashDuration = 0.3f;
    glm::vec2 flashScale{0.15f, 0.15f};
    engine::Ease scaleEase = engine::Ease::OutQuad;
    // Set in Awake from the card's own transform; null when that is no RectTransform, and then the
    // punch is skipped.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<game::HeroCollectionView> HeroCollectionView;
    engine::Color flashImageOriginalColor{0, 0, 0, 0};

    virtual void SetUnlocked(bool isUnlocked);
    virtual void OnButtonClicked() = 0;
    virtual void UpgradeFx();
    void SetReadyToUpgrade(bool isReady, bool isUnlocked);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
