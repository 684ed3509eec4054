#pragma once
// The row of lootbox slots. The start buttons show only while no box is unlocking, decided when
// the row is made and each time it is shown again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/meta/LootboxSlotView.h"

namespace game {

class LootboxesView : public engine::Component {
public:
    engine::Ref<engine::Transform> slotsParent;
    std::string lootboxSlotViewPrefab;  // template of a LootboxSlotView

    const std::vector<engine::Ref<LootboxSlotView>>& SlotViews() const { return _slots; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshStartButtons();
    std::vector<engine::Ref<LootboxSlotView>> _slots;
    bool _anyBoxOpening = false;
};

}  // namespace game
