#pragma once
// One lootbox slot on screen: follows its slot's state changes and shows the matching state view.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/meta/SlotStateView.h"

namespace game {

class LootboxSlot;

class LootboxSlotView : public engine::Component {
public:
    std::vector<engine::Ref<SlotStateView>> _slotStateViews;
    bool IsOpening = false;  // the slot is unlocking

    const std::shared_ptr<game::LootboxSlot>& LootboxSlot() const { return _lootboxSlot; }
    void Setup(std::shared_ptr<game::LootboxSlot> slot);
    void UpdateStateView();
    void ShowStartButton(bool canShow);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    std::shared_ptr<game::LootboxSlot> _lootboxSlot;
    engine::EventHandle _stateHandle;
};

}  // namespace game
