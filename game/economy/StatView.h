#pragma once
// One stat line of a card: the stat's name, its value text and its icon.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/StatDisplayData.h"

namespace game {

class StatView : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Image> icon;

    void Init(const StatDisplayData& statString);
};

}  // namespace game
