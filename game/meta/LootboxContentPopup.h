#pragma once
// The pop-up of a box in a slot: its name, unlocking time and contents, with a button that starts
// the unlocking and one that completes it for Gems.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class LootboxSlot;

class LootboxCardsCountView : public engine::Component {
public:
    engine::Ref<engine::Text> cardsCountText;
    // "Max {n}x"
    void Setup(int cardsCount);
};

class LootboxCoinsRewardView : public engine::Component {
public:
    engine::Ref<engine::Text> coinsCountText;
    // "{0} - {1}" with the two ends as floats
    void Setup(glm::vec2 coinsRange);
};

class LootboxContentPopup : public Window {
public:
    engine::Ref<engine::Text> lootboxNameText;
    engine::Ref<engine::Text> unlockDurationText;
    engine::Ref<engine::Text> completeWithGemsCostText;
    engine::Ref<engine::Image> lootboxIconImage;
    engine::Ref<engine::Button> startUnlockingButton;
    engine::Ref<engine::Button> completeWithGemsButton;
    engine::Ref<LootboxCardsCountView> cardsCountView;
    engine::Ref<LootboxCoinsRewardView> coinsRewardView;

    bool IsPopup() const override { return true; }
    void Setup(std::shared_ptr<LootboxSlot> slot);
    const std::shared_ptr<LootboxSlot>& Slot() const { return _lootboxSlot; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartUnlocking();
    void OnCompleteWithGems();
    std::shared_ptr<LootboxSlot> _lootboxSlot;
};

}  // namespace game
