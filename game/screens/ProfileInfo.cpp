/*
 * Writes one profile into the images and texts of a card. Every part that is set gets overwritten,
 * so a card can be filled again with another profile.
 */
#include "game/screens/ProfileInfo.h"

#include <string>

namespace game {

void ProfileInfo::SetUpInfo(const ProfileInfoData& data) {
    if (engine::Image* i = profileIcon.get()) i->SetSprite(data.profileIcon);
    if (engine::Image* i = countryFlagIcon.get()) i->SetSprite(data.countryFlagIcon);
    if (engine::Text* t = nameText.get()) t->SetText(data.nameString);
    if (engine::Image* i = heroIcon.get()) i->SetSprite(data.heroIcon);
    if (engine::Text* t = levelText.get()) t->SetText(std::to_string(data.heroLevel));
}

}  // namespace game
