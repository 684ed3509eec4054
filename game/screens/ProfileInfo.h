#pragma once
// One profile card of the opponent search: avatar, flag, name, hero and hero level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ProfileInfoData.h"

namespace game {

class ProfileInfo : public engine::Component {
public:
    engine::Ref<engine::Image> profileIcon;
    engine::Ref<engine::Image> countryFlagIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Text> levelText;

    // Fills the parts the card has; absent parts are skipped.
    void SetUpInfo(const ProfileInfoData& data);
};

}  // namespace game
